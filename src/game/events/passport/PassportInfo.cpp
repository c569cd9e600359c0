/*
 * Holds one pass's progress: its status, the end of its offer and a list of awards, each tied to a
 * sheet row by id. A new pass gets its awards from InitAward and a saved one from ImportFromJson;
 * both append, so a pass takes one of them, once. RefreshAwardStatus then decides what can be
 * drawn, saves, and tells the UI through a broadcast tagged with the pass's id.
 */
#include "game/events/passport/PassportInfo.h"

#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Passport.h"
#include "game/transactions/CommonHelper.h"

namespace Tessel {
namespace {

bool IsUnconditional(const Passport& award) {
  return award.getCondation(0) == static_cast<int>(PassportAwardType::None);
}

// A condition of 2, 40 asks for mission 40 to be complete. The count is checked first, so a row
// that holds the type alone is not read past its end.
bool IsEarnedByMission(const Passport& award) {
  return award.getCondation(0) == static_cast<int>(PassportAwardType::Pass) && award.getCondationCount() > 1 &&
         GameManager::CheckMissionIsComplete(award.getCondation(1));
}

}  // namespace

void AwardItemInfo::ExportToJson(JsonExporter& json) const {
  json.BeginObject();
  json.ExportPrty("d", dataId);
  json.ExportPrty("s", static_cast<int>(status));
  json.EndObject();
}

void AwardItemInfo::ImportFromJson(const JsonNode& node) {
  dataId = node.GetAttributeInt("d");
  // An entry saved without a status counts as bought but not yet unlocked.
  status = static_cast<PassportAwardStatus>(node.GetAttributeInt("s", static_cast<int>(PassportAwardStatus::WaitDraw)));
}

void PassportInfo::InitAward() {
  for (const Ref<Passport>& row : StaticDataManager::getSheetDatas<Passport>()) {
    // The status keeps its default, WaitPurchase, until a refresh.
    if (row->getPassportID() == _dataId) _awardInfos.emplace_back(MakeRef<AwardItemInfo>())->dataId = row->getId();
  }
}

void PassportInfo::RefreshAwardStatus() {
  // With no awards the loop below would leave allDrawn true and finish the pass.
  if (_awardInfos.empty()) return;

  bool allDrawn = true;
  for (const Ref<AwardItemInfo>& award : _awardInfos) {
    const Ref<Passport> row = StaticDataFactory::findPassport(award->dataId);
    // An award whose row is gone is passed over like a drawn one, so it can't keep the pass from
    // finishing.
    if (award->status == PassportAwardStatus::Drawed || !row) continue;

    allDrawn = false;
    const bool isEarned = IsEarnedByMission(*row);
    award->status = isEarned || IsUnconditional(*row) ? PassportAwardStatus::CanDraw : PassportAwardStatus::WaitDraw;
    if (isEarned) Save();
  }

  if (allDrawn) {
    _status = PassportStatus::Finished;
    Save();
  }
  const int event = allDrawn ? GameEvents::EVENT_HIDE_PASSPORTICON : GameEvents::EVENT_REFRESH_PASSPORTAWARD;
  TesselGame::GetDataDispatcher().BroadcastData(event, _dataId);
}

Ref<AwardItemInfo> PassportInfo::GetAwardItemInfoByID(int id) const {
  for (const Ref<AwardItemInfo>& award : _awardInfos) {
    if (award->dataId == id) return award;
  }
  return nullptr;
}

void PassportInfo::Save(bool fly) const {
  // The same transaction as a draw, but with an empty reward list, so it pays nothing.
  CommonHelper::DrawPassportAward(_dataId, {}, fly);
}

// IsShowUnlockAnim is left out, so a loaded pass has nothing to announce.
std::string PassportInfo::ExportToJson() const {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("d", _dataId);
  json->ExportPrty("s", static_cast<int>(_status));
  json->ExportPrty("t", _endStamp);
  json->ExportPrty("h", _haveExtraAward);
  json->ExportPrtyName("ids");
  json->BeginArray();
  for (const Ref<AwardItemInfo>& award : _awardInfos) award->ExportToJson(*json);
  json->EndArray();
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

void PassportInfo::ImportFromJson(const JsonNode& node) {
  _dataId = node.GetAttributeInt("d");
  _status = static_cast<PassportStatus>(node.GetAttributeInt("s"));
  _endStamp = node.GetAttributeLong("t");
  _haveExtraAward = node.GetAttributeBool("h");

  const Ref<JsonNode> awards = node.FindChildNode("ids");
  if (!awards) return;
  for (const Ref<JsonNode>& award : awards->Children()) {
    _awardInfos.emplace_back(MakeRef<AwardItemInfo>())->ImportFromJson(*award);
  }
}

}  // namespace Tessel
