#pragma once

#include "game/Prelude.h"
#include "game/staticdata/MapBuildingType.h"

namespace Tessel {

class MapItemFunc;

// Makes the item for a MapBuilding row, by its function type. A type that no class has taken is a plain building.
class MapBuildingFactory {
 public:
  using Maker = Ref<MapItemFunc> (*)(int id);

  // Empty when there is no such row.
  static Ref<MapItemFunc> GetMapItemFunc(int id);
  static void Add(MapBuildingType type, Maker maker);
};

// Names the class of some function types. In the kind's source file:
//
//   const BuildingKind<MapItemPlant> kKind{MapBuildingType::NormalPlot, MapBuildingType::AdvancedPlot};
template <class T>
struct BuildingKind {
  BuildingKind(std::initializer_list<MapBuildingType> types) {
    for (const MapBuildingType type : types) {
      MapBuildingFactory::Add(type, [](int id) -> Ref<MapItemFunc> { return MakeRef<T>(id); });
    }
  }
};

}  // namespace Tessel
