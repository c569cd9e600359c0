/*
 * Keeps the player's record in memory, carries it to and from JSON, and lets strength grow back
 * with time. ImportFromJson has to run before CheckNeedSynToServer: the first marks the record as
 * synced, and the second sends it when that mark is missing. Once the mark is set and the game
 * data is loaded, DoFrameUpdate grants recovery through RunLocalGetPhy, and the countdown texts
 * read the time which that check stored. Level rewards queued in _levelUpData are paid in the same
 * frame update.
 */
#include "game/inventory/role/RoleModule.h"

#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/startup/E2J.h"
#include "game/framework/util/ComUtils.h"
#include "game/inventory/gathering/FruitEx.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/LevelUp.h"
#include "game/transactions/items/RoleTransactions.h"
#include "game/transactions/units/RoleProperties.h"
#include "game/transactions/units/TransactionGroup.h"

namespace Tessel {
namespace {

const ModuleRegistration<RoleModule> kRegistration(GameModule::Role);

constexpr int kLimitWithoutRow = 50;
constexpr char kNotifyStatusKey[] = "NotifyStatus";

}  // namespace

RoleModule::RoleModule() {
  _moduleId = GameModule::Role;
  _needFrameUpdate = true;
}

void RoleModule::InitRole() {
  _phy = Options::GetIntOption(OptionId::OP_INIT_PHY_NUM);
  _gold = Options::GetIntOption(OptionId::OP_INIT_GOLD_NUM);
  _diamond = Options::GetIntOption(OptionId::OP_INIT_DIAMOND_NUM);
  _aPhyPerTime = Options::GetIntOption(OptionId::OP_INIT_RECOVER_PHY);
  _exp = 0;
  _level = 1;
  _lastGetPhyTime = 0;
}

void RoleModule::DoFrameUpdate(int64_t /*currentTime*/, int /*delta*/) {
  RunLocalGetPhy();
  // The exchange empties the queue before the loop starts. If a reward raises another level, that
  // row lands in the fresh deque, not in the one being walked, and is paid a frame later.
  for (const Ref<LevelUp>& left : std::exchange(_levelUpData, {})) ItemHelper::LevelUpAddItem(left);
}

void RoleModule::Dispose() {
  InitRole();
  _faceBookRewardsCount = 0;
  _exchangeCnt = 0;
  _isCloseSound = false;
  _isCloseMusic = false;
  _isCloseNotice = false;
  _isCloseAppNotice = false;
  _notifyStatus = {};
  // Unpaid rewards of this player must not be granted to the next one.
  _levelUpData.clear();
  IsServerSyned = false;
}

// Without a row for the level the limit is 50, though RunLocalGetPhy looks up the row itself and
// recovers nothing in that case.
int RoleModule::MaxPhy() const {
  const Ref<LevelUp> row = StaticDataFactory::findLevelUp(_level);
  return row ? row->getInspiration() : kLimitWithoutRow;
}

int RoleModule::MaxExp() const {
  const Ref<LevelUp> row = StaticDataFactory::findLevelUp(_level);
  return row ? row->getNeedExp() : kLimitWithoutRow;
}

int RoleModule::MaxDurability() const {
  return FruitEx::FRUIT_DURABILITY_MAX;
}

// Zero and negative amounts are ignored, so a negative one cannot act as a subtraction.
void RoleModule::AddDurability(int addValue) {
  if (addValue > 0) _durability = std::min(_durability + addValue, MaxDurability());
}

void RoleModule::SubDurability(int subValue) {
  if (subValue > 0) _durability = std::max(_durability - subValue, 0);
}

void RoleModule::RunLocalGetPhy() {
  // Between two logins the record holds a new player's values, which must not reach the save.
  if (!GameManager::HasLoadedData || !IsServerSyned) return;

  _currTime = GameManager::ServerTime();
  const Ref<LevelUp> row = StaticDataFactory::findLevelUp(_level);
  // A period below one would break the division further down.
  if (!row || _aPhyPerTime < 1) return;

  const int missing = row->getInspiration() - _phy;
  if (missing < 1) {
    // At full strength the stamp moves along with the clock, so time spent at the limit earns
    // nothing later.
    _lastGetPhyTime = _currTime;
    return;
  }

  const int64_t elapsed = _currTime - _lastGetPhyTime;
  // One exact period is not enough: with 300 seconds, the first point comes at 301.
  if (elapsed <= _aPhyPerTime) return;

  _lastGetPhyTime = _currTime;
  // With a period of 300, 650 seconds give 650 / 300 = 2 points, or 1 if just one is missing.
  // Taking the minimum in 64 bits keeps the cast in range even when a stamp of 0 makes the elapsed
  // time huge.
  ItemHelper::AutoRecoverPhy(static_cast<int>(std::min<int64_t>(elapsed / _aPhyPerTime, missing)));
}

// Counts from _currTime, not from the live clock, so the result moves on when RunLocalGetPhy has
// run. Stamp 1000, period 300 and time 1120 give 180.
int RoleModule::SecondsToNextPhy() const {
  return static_cast<int>(_lastGetPhyTime + _aPhyPerTime - _currTime);
}

std::string RoleModule::GetLeftTime2NextPhy() const {
  const int seconds = SecondsToNextPhy();
  return seconds < 1 ? "0:00" : ComUtils::StampToStringFormat(seconds, /*hideHour=*/true, /*hideZero=*/true);
}

std::string RoleModule::GetLeftTime2AllPhy() const {
  const Ref<LevelUp> row = StaticDataFactory::findLevelUp(_level);
  if (!row) return {};

  const int missing = row->getInspiration() - _phy;
  if (missing <= 1) return GetLeftTime2NextPhy();

  // The running period yields the first missing point and each further one takes a whole period: 4
  // missing with 180 seconds left make 180 + 3 * 300 = 1080.
  const int seconds = SecondsToNextPhy() + (missing - 1) * _aPhyPerTime;
  return ComUtils::StampToStringFormat(seconds, /*hideHour=*/false, /*hideZero=*/false);
}

std::string RoleModule::ExportToJson() const {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("gold", _gold);
  json->ExportPrty("diamond", _diamond);
  json->ExportPrty("exp", _exp);
  json->ExportPrty("phy", _phy);
  json->ExportPrty("level", _level);
  // The switches are written as 0 or 1 because ImportFromJson compares the number with 1.
  json->ExportPrty(RoleKey::kSoundOff, int{_isCloseSound});
  json->ExportPrty(RoleKey::kMusicOff, int{_isCloseMusic});
  json->ExportPrty(RoleKey::kNoticeOff, int{_isCloseNotice});
  json->ExportPrty(RoleKey::kAppNoticeOff, int{_isCloseAppNotice});
  json->ExportPrty(RoleKey::kLastGetPhyTime, _lastGetPhyTime);
  json->ExportPrty(RoleKey::kFaceBookRewardCount, _faceBookRewardsCount);
  json->ExportPrty(RoleKey::kExchangeCnt, _exchangeCnt);
  json->ExportPrty(RoleKey::kDurability, _durability);
  ExportNotifyStatus(*json);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

std::string RoleModule::ExportNotice() const {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  ExportNotifyStatus(*json);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

void RoleModule::ExportNotifyStatus(JsonExporter& json) const {
  json.ExportPrtyName(kNotifyStatusKey);
  json.BeginArray();
  for (const int status : _notifyStatus) json.ExportIntBlock(status);
  json.EndArray();
}

void RoleModule::ImportFromJson(const JsonNode* group) {
  const Ref<JsonNode> block = group ? group->GetAttribute(TransactionBlock::ROLE_DATA) : nullptr;
  // Without a role block the flag stays as it was; if it is false, CheckNeedSynToServer then sends
  // the record.
  if (!block) return;

  IsServerSyned = true;
  _gold = block->GetAttributeInt("gold");
  _diamond = block->GetAttributeInt("diamond");
  _exp = block->GetAttributeInt("exp");
  _phy = block->GetAttributeInt("phy");
  _level = std::max(block->GetAttributeInt("level"), 1);
  _isCloseSound = block->GetAttributeInt(RoleKey::kSoundOff) == 1;
  _isCloseMusic = block->GetAttributeInt(RoleKey::kMusicOff) == 1;
  _isCloseNotice = block->GetAttributeInt(RoleKey::kNoticeOff) == 1;
  _isCloseAppNotice = block->GetAttributeInt(RoleKey::kAppNoticeOff) == 1;
  _lastGetPhyTime = block->GetAttributeLong(RoleKey::kLastGetPhyTime);
  _faceBookRewardsCount = block->GetAttributeInt(RoleKey::kFaceBookRewardCount);
  _exchangeCnt = block->GetAttributeInt(RoleKey::kExchangeCnt);
  _durability = block->GetAttributeInt(RoleKey::kDurability);

  if (const Ref<JsonNode> statuses = block->GetAttribute(kNotifyStatusKey)) {
    // A longer array is cut so that it cannot write past the end; a shorter one leaves the
    // remaining entries unchanged.
    const int count = std::min(statuses->ArraySize(), kNotifyCount);
    for (int i = 0; i < count; ++i) _notifyStatus[i] = statuses->GetArrayItem(i)->GetIntValue();
  }
  // The fields were assigned directly, since the setters would save each change again. The sound
  // manager therefore has to be told here.
  RefreshSoundState();
  RefreshMusicState();
}

void RoleModule::CheckNeedSynToServer() {
  // Setting the flag in the same step makes a second call send nothing.
  if (!std::exchange(IsServerSyned, true)) SendTransaction<TransactionRole>();
  if (const Handle<E2J> bridge = E2J::Find()) SetIsCloseAppNotice(!bridge->CheckNotify());
}

}  // namespace Tessel
