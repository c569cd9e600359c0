#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// The merchant ship.
// TODO(orders)
class MapItemShip : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;
};

}  // namespace Tessel
