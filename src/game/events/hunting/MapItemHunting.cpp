/*
 * Swaps a hunting site for its prize in two steps. UpdateHuntingData reserves a sprite id and
 * hands it over with the exchange; UpdateHuntingState later puts the prize on the map under that
 * same id, so it must run second.
 */
#include "game/events/hunting/MapItemHunting.h"

#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapTypes.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/events/CompanionEvents.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/staticdata/MapBuildingType.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemHunting> kKind{MapBuildingType::Hunting};

}  // namespace

Ref<IMapItemEvent> MapItemHunting::_initEvent() {
  return MakeRef<MapItemEventHunting>(*this);
}

void MapItemHunting::UpdateHuntingData(const std::vector<int>& newItemList, const Ref<SuperItem>& useItem) {
  _huntingUID = MapCommon::NewCustomSerialId();
  MapItemHelper::Hunting(useItem, newItemList, _huntingUID, this);
}

void MapItemHunting::UpdateHuntingState(const std::vector<int>& newItemList) {
  if (!_msInfo) return;

  // The list holds the type, then the id: 7, 301 makes a successor of type 7 with id 301.
  const int prizeId = ElementOr(newItemList, 1);
  setValid(false);
  AddSuccessor(static_cast<MSpriteType>(ElementOr(newItemList, 0)), prizeId, _huntingUID, /*propertyIndex=*/0);

  // Set before the broadcast, so that listeners find the id of the new prize.
  GameManager::GetUIDataModule().HuntingResID = prizeId;
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_HUNTING_OVER);
}

}  // namespace Tessel
