#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// A bomb that lies on the map.
// TODO(inventory)
class MapItemResBomb : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;
  void onBomb() {}
  bool Isbooming() const { return false; }
};

}  // namespace Tessel
