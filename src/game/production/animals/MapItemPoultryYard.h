#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

class SuperItem;

// The yard that holds the eggs.
// TODO(production)
class MapItemPoultryYard : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;
  void RefreshDetailUI() {}
  void RefreshState() {}
  bool AddProduct(const Ref<SuperItem>& item) { return false; }
  bool IsFull() const { return false; }
  int ProductMax() const { return 0; }
};

}  // namespace Tessel
