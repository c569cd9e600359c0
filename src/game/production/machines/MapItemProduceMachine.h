#pragma once

#include "game/production/recipes/MapItemRecipeBuilding.h"

namespace Tessel {

// A machine that makes products by recipe.
// TODO(production)
class MapItemProduceMachine : public MapItemRecipeBuilding {
 public:
  using MapItemRecipeBuilding::MapItemRecipeBuilding;
  int ProductCnt() const { return 0; }
  void Gather() {}
  void RefreshSound() {}
};

}  // namespace Tessel
