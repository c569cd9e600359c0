#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

// A house that provides workers.
// TODO(inventory)
class MapItemWorkerHouse : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;
  int WorkerCnt() const { return 0; }
  void RefreshHouseUI() {}
};

}  // namespace Tessel
