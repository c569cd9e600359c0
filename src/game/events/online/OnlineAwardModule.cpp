/*
 * Tracks which grade of a reward series is current and when it falls due, and moves on to the next
 * when one is claimed. The deadline is kept as a server time in seconds while the save carries the
 * seconds left, so import and export convert between the two. A grade's status is worked out on
 * request from the current grade and that deadline. A claim needs the panel to have listed the
 * grades first, and ends with a broadcast that makes an open panel list them again.
 */
#include "game/events/online/OnlineAwardModule.h"

#include "game/events/welfare/WelfareEx.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/transactions/CommonHelper.h"
#include "game/transactions/units/TransactionGroup.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

constexpr int kSavePeriodMs = 60000;
constexpr int64_t kSecondsPerMinute = 60;

const ModuleRegistration<OnlineAwardModule> kRegistration(GameModule::OnlineAward);

}  // namespace

OnlineItemInfo::OnlineItemInfo(const WelfareActivities& row)
    : WelfareReward(row), grade(row.getDay()), lefttime(row.getParam()) {}

OnlineAwardModule::OnlineAwardModule() {
  _moduleId = GameModule::OnlineAward;
  _needFrameUpdate = true;
  _active = true;
}

void OnlineAwardModule::Dispose() {
  _curGrade = kFirstGrade;
  _status = OnlineAwardStatus::None;
  _endtime = 0;
  _isLoaded = false;
  _infos.clear();
}

void OnlineAwardModule::DoFrameUpdate(int64_t /*currentTime*/, int /*delta*/) {
  if (VirtualTime::CurTime <= _nextCheckTime) return;

  // The next check is set whether or not a save is made, so the first save after loading can come
  // up to a minute later.
  _nextCheckTime = VirtualTime::CurTime + kSavePeriodMs;
  if (_isLoaded && ActivitiesValid()) CommonHelper::SaveOnline();
}

void OnlineAwardModule::ImportFromJson(const JsonNode* group) {
  _isLoaded = true;
  const Ref<JsonNode> block = group ? group->FindChildNode(TransactionBlock::ONLINE_DATA) : nullptr;
  // With no block the present values stay, but the module already counts as loaded, so the
  // periodic saves may begin.
  if (!block) return;

  _curGrade = block->GetAttributeInt("g");
  _status = static_cast<OnlineAwardStatus>(block->GetAttributeInt("s"));
  const int64_t secondsLeft = block->GetAttributeLong("t");
  // Rebuilds the deadline: 90 seconds left at server time 1000 gives 1090. Zero or less becomes 0,
  // which GetLeftTime reads as due.
  _endtime = secondsLeft >= 1 ? GameManager::ServerTime() + secondsLeft : 0;
}

std::string OnlineAwardModule::ExportToJson() const {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("g", _curGrade);
  json->ExportPrty("s", static_cast<int>(_status));
  // Goes negative once the deadline has passed, which the import turns into a deadline of 0.
  json->ExportPrty("t", _endtime - GameManager::ServerTime());
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

// With grade 3 current, 2 gives Drawed and 4 gives None, while 3 depends on the time left. The
// first grade has no wait.
OnlineAwardStatus OnlineAwardModule::GetAwardStatus(int grade) const {
  if (grade > _curGrade) return OnlineAwardStatus::None;
  if (grade < _curGrade) return OnlineAwardStatus::Drawed;
  return grade != kFirstGrade && GetLeftTime() > 0 ? OnlineAwardStatus::WaitDraw : OnlineAwardStatus::CanDraw;
}

int OnlineAwardModule::GetLeftTime() const {
  // Clamped so that a passed deadline reads as 0 and a very distant one still fits an int.
  return static_cast<int>(std::clamp<int64_t>(_endtime - GameManager::ServerTime(), 0, INT32_MAX));
}

bool OnlineAwardModule::ActivitiesValid() const {
  return GameManager::GetFunctionOpen(FunctionType::Online) && !HasDrawed();
}

Ref<WelfareActivities> OnlineAwardModule::GetDataInfo() const {
  for (const Ref<WelfareActivities>& row : WelfareEx::GetListByType(ActivistsFunType::OnlineAward)) {
    if (row->getDay() == _curGrade) return row;
  }
  return nullptr;
}

bool OnlineAwardModule::DrawAward() {
  UICollection::GetIns().CloseUI(UIPanel::OnlineAward, /*anim=*/true);
  const auto due = std::find_if(_infos.begin(), _infos.end(), [this](const OnlineItemInfo& info) {
    return GetAwardStatus(info.grade) == OnlineAwardStatus::CanDraw;
  });
  if (due == _infos.end()) return false;

  // A copy: the open panel lists the grades anew.
  const OnlineItemInfo claimed = *due;
  const bool fly = claimed.Announce();
  // From here on the module answers for the next grade, so the calls below use the claimed copy.
  StartNextGrade();
  CommonHelper::DrawOnlineAward(claimed.items, fly);

  BroadcastData(GameEvents::EVENT_REFRESH_ONLINEAWARD);
  BI::Instance().TraceEvent(BIEvent::kClickonlinereward, {{BIKey::kPackageId, claimed.grade}});
  return true;
}

void OnlineAwardModule::StartNextGrade() {
  ++_curGrade;
  const Ref<WelfareActivities> row = GetDataInfo();
  // With no further row the series is over: _curGrade then stands one above the grade just
  // claimed, and the old deadline stays.
  _status = row ? OnlineAwardStatus::WaitDraw : OnlineAwardStatus::Drawed;
  // A row of 5 minutes gives a deadline 300 seconds from now.
  if (row) _endtime = GameManager::ServerTime() + row->getParam() * kSecondsPerMinute;
}

}  // namespace Tessel
