/*
 * Opens the collections panel on a click and keeps the collection tip up to date. The tip is
 * refreshed after the data import and on level and item events, and CheckTipShow decides whether
 * it shows. Both the click and the tip depend on the Collect function being open.
 */
#include "game/mapitems/buildings/MapItemCollectHouse.h"

#include "game/events/collections/CollectionsModule.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/functions/FunctionType.h"
#include "game/map/model/MapTypes.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/mapitems/events/MapItemBaseEvent.h"
#include "game/mapitems/events/MapItemEventBuilding.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIIds.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/tips/SceneTipType.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemCollectHouse> kKind{MapBuildingType::CollectHouse};

class MapItemEventCollectHouse : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override {
    if (GameManager::GetFunctionOpen(FunctionType::Collect))
      return UICollection::GetIns().OpenUI(UIPanel::Collections, /*anim=*/true);
    // While the function is still closed, the click explains the building with its description
    // instead.
    GameManager::ShowHint(MapBuildingEx::GetBuildingDesc(_item->ID()));
  }
};

}  // namespace

Ref<IMapItemEvent> MapItemCollectHouse::_initEvent() {
  return MakeRef<MapItemEventCollectHouse>(*this);
}

void MapItemCollectHouse::OnInit() {
  // These two events cover what the tip depends on: items can make an exchange possible, and a
  // level can open the function.
  RefreshTipOn({GameEvents::EVENT_UPDATE_LEVEL, GameEvents::EVENT_UPDATE_ITEM}, SceneTipType::Collection);
}

void MapItemCollectHouse::AfterImportData() {
  RefreshTip(SceneTipType::Collection);
}

// Answers for the collection tip alone and leaves other tips to the base. The tip needs an item to
// exchange, the main scene and the open function, all at once.
bool MapItemCollectHouse::CheckTipShow(SceneTipType tipType) {
  if (tipType != SceneTipType::Collection) return MapItemBuilding::CheckTipShow(tipType);
  return GameManager::GetCollectionsModule().HasExchangeItem() && _sceneInfo->IsMainScene() &&
         GameManager::GetFunctionOpen(FunctionType::Collect);
}

// Runs because the class turns FogChangeNotify on. The new state is not looked at, so each
// reported change moves on to the next hint.
void MapItemCollectHouse::OnFogStageChange(MSpriteState /*state*/) {
  GameManager::GetCollectionsModule().NextHint();
}

}  // namespace Tessel
