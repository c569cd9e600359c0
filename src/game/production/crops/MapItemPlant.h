#pragma once

#include "game/production/recipes/MapItemRecipeBuilding.h"

namespace Tessel {

// A field.
// TODO(production)
class MapItemPlant : public MapItemRecipeBuilding {
 public:
  using MapItemRecipeBuilding::MapItemRecipeBuilding;
  void RefreshDetailUI() {}
  void RefreshCropGainUI() {}
  void CheckCurState() {}
};

}  // namespace Tessel
