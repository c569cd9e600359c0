#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// The yard that holds the eggs.
// TODO(production)
class MapItemPoultryYard : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;
  void RefreshDetailUI() {}
};

}  // namespace Tessel
