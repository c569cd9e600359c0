/*
 * Builds one hunt per site id from two static tables, opens the panel on one of them, and pays
 * for, plays and saves its rolls. OnOpen picks the current hunt and site, which Roll and the
 * export methods then use, so it must come before them. Static data has to be loaded before saved
 * progress is imported, since import only fills hunts that exist and a reload starts them at 0.
 */
#include "game/events/hunting/HuntingModule.h"

#include "game/events/hunting/HuntingInfoItem.h"
#include "game/events/hunting/MapItemHunting.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/log/Debug.h"
#include "game/inventory/items/ItemSource.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/MapBuildingAdd.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

const ModuleRegistration<HuntingModule> kRegistration(GameModule::Hunting);

constexpr int kHuntingType = static_cast<int>(MapBuildingType::Hunting);

}  // namespace

void HuntingModule::InitStaticData() {
  _huntingDict.clear();
  _infoItem = nullptr;
  _mapItemHunting = nullptr;

  for (const Ref<MapBuildingAdd>& wheel : StaticDataManager::getSheetDatas<MapBuildingAdd>()) {
    if (wheel->getFuncType() != kHuntingType) continue;

    const int id = wheel->getId();
    const auto building = StaticDataManager::findData<MapBuilding>(id);
    // An id must be a hunting building in both tables; otherwise it gets no hunt, and OnOpen
    // ignores its sites.
    if (!building || building->getFuncType() != kHuntingType) {
      Debug::LogError(
          Format("狩猎：不能从MapBuilding中找到id为{0}的配置，或数据对应的FuncType不是：{1}", id, kHuntingType));
      continue;
    }
    _huntingDict[id] = MakeRef<HuntingInfoItem>();
    _huntingDict[id]->Init(*building, *wheel);
  }
}

void HuntingModule::OnOpen(int buildingId, const Ref<MapItemHunting>& site) {
  if (!_huntingDict.contains(buildingId)) return;

  _infoItem = _huntingDict[buildingId];
  _mapItemHunting = site;
  // The panel reads the current hunt when it shows, so both fields are set before it opens.
  UICollection::GetIns().OpenUI(UIPanel::Hunting, /*anim=*/true);
}

void HuntingModule::CloseAndSave() {
  UICollection::GetIns().CloseUI(UIPanel::Hunting, /*anim=*/true);
}

int HuntingModule::Roll() {
  HuntingInfoItem& hunt = *_infoItem;
  // Whether the player can pay is not checked here; the panel does that before it calls.
  hunt.expendItem->LocalUse(ItemSource::GetModifyString(ItemSource::HUNT, hunt.id));
  const int value = hunt.HitValue();

  // The winning roll passes on the prize and, through the site, the id reserved for it. Other
  // rolls go out with an empty list and id 0.
  if (hunt.IsFinished()) {
    _mapItemHunting->UpdateHuntingData(hunt.newItemList, hunt.expendItem);
    BI::Instance().TraceEvent(BIEvent::kHuntfinish, BI::MapInfo());
  } else {
    MapItemHelper::Hunting(hunt.expendItem, {}, 0, nullptr);
  }
  return value;
}

void HuntingModule::ImportFromJson(const JsonNode* node) {
  if (!node) return;

  for (const Ref<JsonNode>& block : node->Children()) {
    // Blocks whose id has no hunt are skipped.
    if (const auto hunt = ValueOr(_huntingDict, block->GetAttributeInt("id")))
      hunt->progressCurrent = block->GetAttributeInt("progress");
  }
}

std::string HuntingModule::ExportToJson() const {
  const auto json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("id", _infoItem->id);
  json->ExportPrty("progress", _infoItem->progressCurrent);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

std::string HuntingModule::GetJsonKey() const {
  return ToText(_infoItem->id);
}

}  // namespace Tessel
