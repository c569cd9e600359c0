#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// A companion on the map.
// TODO(events)
class MapItemPartnerAnimal : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;

  void movingNotify(bool moved) {}
};

}  // namespace Tessel
