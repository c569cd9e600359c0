/*
 * Hands out animal food one portion at a time, with the item's durability as the stock. A click
 * writes the remaining stock to the log.
 */
#include "game/mapitems/buildings/MapItemFeeder.h"

#include "game/framework/log/Debug.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/events/MapItemBaseEvent.h"
#include "game/mapitems/events/MapItemEventBuilding.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/staticdata/MapBuildingType.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemFeeder> kKind{MapBuildingType::Feeder};

class MapItemEventFeeder : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override { Debug::LogError("当前剩余耐久==" + ToText(_item->Durability())); }
};

}  // namespace

Ref<IMapItemEvent> MapItemFeeder::_initEvent() {
  return MakeRef<MapItemEventFeeder>(*this);
}

// Tests before it subtracts, so the stock does not fall below 0: with 1 left the call succeeds and
// leaves 0, and the next returns false.
bool MapItemFeeder::Consume() {
  if (Durability() < 1) return false;

  SubDurability(1);
  return true;
}

}  // namespace Tessel
