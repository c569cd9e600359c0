/*
 * Keeps the index in MapBuildingEx informed of the cell on which an animal home stands, and opens
 * the animal home module on a click. RecordCell does the reporting and runs after the data import,
 * on the first add to the scene and at the end of a move.
 */
#include "game/mapitems/buildings/MapItemAnimalHome.h"

#include "game/framework/core/GameModule.h"
#include "game/framework/core/TesselGame.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/mapitems/events/MapItemBaseEvent.h"
#include "game/mapitems/events/MapItemEventBuilding.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/production/animalhome/AnimalHomeModule.h"
#include "game/staticdata/MapBuildingType.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemAnimalHome> kKind{MapBuildingType::AnimalHome};

class MapItemEventAnimalHome : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override { FindModule<AnimalHomeModule>(GameModule::AnimalHome)->OnOpen(); }
};

}  // namespace

Ref<IMapItemEvent> MapItemAnimalHome::_initEvent() {
  return MakeRef<MapItemEventAnimalHome>(*this);
}

void MapItemAnimalHome::endEditing(bool isCancel) {
  // The base goes first and the cell is reported after it, cancelled or not, so the index holds
  // what the sprite says once the move is over.
  MapItemBuilding::endEditing(isCancel);
  RecordCell();
}

void MapItemAnimalHome::RecordCell() const {
  MapBuildingEx::UpdateAnimalHomePos(ID(), _msInfo->RowIndex(), _msInfo->ColIndex());
}

}  // namespace Tessel
