#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// The order board on the map.
// TODO(orders)
class MapItemOrderBoard : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;
  void RefreshOrderBoard() {}
  void RefreshOrderBoardpigeon() {}
};

}  // namespace Tessel
