#pragma once

namespace Tessel {

// Queries on the MapBuilding sheet.
// TODO(mapitems)
class MapBuildingEx {
 public:
  static void InitBuildingData() {}
  static void InitProduceSource() {}
};

}  // namespace Tessel
