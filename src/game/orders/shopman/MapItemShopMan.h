#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// The travelling shop keeper.
// TODO(orders)
class MapItemShopMan : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;
  void RefreshPaoPao() {}
};

}  // namespace Tessel
