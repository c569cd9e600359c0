/*
 * Registers the companions' home as a building and reports its row and column to the building
 * lookups after import, on its first placement and after each edit.
 */
#include "game/events/partner/MapItemPartnerHome.h"

#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/mapitems/events/CompanionEvents.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/staticdata/MapBuildingType.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemPartnerHome> kKind{MapBuildingType::PartnerHome};

}  // namespace

Ref<IMapItemEvent> MapItemPartnerHome::_initEvent() {
  return MakeRef<MapItemEventPartnerHome>(*this);
}

void MapItemPartnerHome::endEditing(bool isCancel) {
  MapItemBuilding::endEditing(isCancel);
  // Comes after the base class has ended the edit, and runs for a cancelled one too.
  UpdatePos();
}

void MapItemPartnerHome::UpdatePos() const {
  if (_msInfo) MapBuildingEx::UpdatePartnerAnimalHomePos(ID(), _msInfo->RowIndex(), _msInfo->ColIndex());
}

}  // namespace Tessel
