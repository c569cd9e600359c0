#pragma once

#include "game/mapitems/buildings/MapItemBuilding.h"

namespace Tessel {

class RecipePlus;

// A building that works by recipe.
// TODO(production)
class MapItemRecipeBuilding : public MapItemBuilding {
 public:
  using MapItemBuilding::MapItemBuilding;
  void StartRecipe(int recipeID) {}
  void SetCurRecipe(int recipeID) {}
  Ref<RecipePlus> CurRecipe() const { return nullptr; }
  int64_t NextStamp() const { return 0; }
  void RefreshTask() {}
  virtual int TimeStages() const { return 1; }
  virtual int LeftTime() const { return 0; }
  virtual void OnStartRecipe() {}
  virtual void OnEndRecipe() {}
};

}  // namespace Tessel
