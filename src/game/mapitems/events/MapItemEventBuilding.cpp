/*
 * Adds two reactions to the base handler: a touch flash that the item's static row switches on,
 * and a long press that starts moving a building. The long press passes the building to the
 * placement panel through the shared UI data.
 */
#include "game/mapitems/events/MapItemEventBuilding.h"

#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/mapitems/placement/BuildPlaceSource.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIIds.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

constexpr float kFlashRate = 0.7f;

}  // namespace

void MapItemEventFunc::OnTouch() {
  const auto item = ItemAs<MapItemFunc>();
  if (item && item->MapBuildingData() && item->MapBuildingData()->getTouchDark()) Flash(kFlashRate);
}

bool MapItemEventBuilding::OnLongClick() {
  const auto building = ItemAs<MapItemBuilding>();
  // Refused before any shared state is touched.
  if (!building || !building->CanMove()) return false;

  UIDataModule& uiData = GameManager::GetUIDataModule();
  // Source and building are stored before the panel opens or is told to refresh.
  uiData.CurBuildPlaceSource = BuildPlaceSource::BuildingPress;
  uiData.CurDragBuildingInfo = building;
  building->prepareEditing();
  GameWorld::GetIns().EditObjectsStart(building->MsInfo());

  if (UICollection::GetIns().IsUIShow(UIPanel::BuildPlace)) {
    // A panel that is already showing isn't reopened; the broadcast announces the newly picked
    // building.
    TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_REFRESH_CURRENT_MOVE_BUILDING);
  } else {
    UICollection::GetIns().OpenUI(UIPanel::BuildPlace, /*anim=*/false);
  }
  return true;
}

}  // namespace Tessel
