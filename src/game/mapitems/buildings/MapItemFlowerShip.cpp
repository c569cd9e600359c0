/*
 * Keeps a flower ship's look in its item data. RefreshHuaChuan copies the look from the sprite to
 * the data, and RefreshAnim puts it back.
 */
#include "game/mapitems/buildings/MapItemFlowerShip.h"

#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/mapitems/data/MapItemDataBase.h"
#include "game/mapitems/data/MapItemDataBuilding.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/staticdata/MapBuildingType.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemFlowerShip> kKind{MapBuildingType::FlowerShip};

}  // namespace

void MapItemFlowerShip::OnInitData() {
  MapItemBuilding::OnInitData();
  // Must be set before RefreshHuaChuan, which writes through it.
  _shipData = _data.As<MapItemDataFlowerShip>();
  RefreshHuaChuan();
}

void MapItemFlowerShip::RefreshHuaChuan() {
  if (_msInfo) _shipData->SetSaveBuildingState(_msInfo->BuildingStateString());
}

void MapItemFlowerShip::RefreshAnim() {
  // The base goes first and the saved look is applied over its result. While nothing is saved, the
  // base's look stands.
  MapItemBuilding::RefreshAnim();
  if (_msInfo && !_shipData->SaveBuildingState().empty())
    _msInfo->SetBuildingState(_shipData->SaveBuildingState(), /*force=*/false);
}

}  // namespace Tessel
