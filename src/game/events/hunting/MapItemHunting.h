#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// A hunting site.
// TODO(events)
class MapItemHunting : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;
};

}  // namespace Tessel
