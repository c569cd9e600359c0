/*
 * Maps function types to maker functions, filled through Add and read when an item is needed.
 */
#include "game/mapitems/factories/MapBuildingFactory.h"

#include "game/mapitems/MapItemFunc.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapBuilding.h"

namespace Tessel {
namespace {

// Built on first use, because kinds register from static objects in other source files, whose
// initialisation order isn't fixed.
std::map<MapBuildingType, MapBuildingFactory::Maker>& Makers() {
  static std::map<MapBuildingType, MapBuildingFactory::Maker> makers;
  return makers;
}

}  // namespace

Ref<MapItemFunc> MapBuildingFactory::GetMapItemFunc(int id) {
  if (!StaticDataFactory::findMapBuilding(id)) return nullptr;

  if (const Maker make = ValueOr(Makers(), MapBuildingEx::GetRealFuncType(id))) return make(id);
  return MakeRef<MapItemBuilding>(id);
}

void MapBuildingFactory::Add(MapBuildingType type, Maker maker) {
  // A second registration for a type replaces the first.
  Makers()[type] = maker;
}

}  // namespace Tessel
