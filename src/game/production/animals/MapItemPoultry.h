#pragma once

#include "game/production/animals/MapItemAnimal.h"

namespace Tessel {

// A bird that lays into the poultry yard.
// TODO(production)
class MapItemPoultry : public MapItemAnimal {
 public:
  using MapItemAnimal::MapItemAnimal;
  void RefreshFullUI() {}
  void TryProduct(int64_t serverTime) {}
  bool CheckCanProduct(int64_t serverTime) const { return false; }
};

}  // namespace Tessel
