#pragma once

#include "game/mapitems/data/MapItemDataRecipe.h"
#include "game/production/recipes/MapItemRecipeBuilding.h"

namespace Tessel {

// A farm animal.
// TODO(production)
class MapItemAnimal : public MapItemRecipeBuilding {
 public:
  using MapItemRecipeBuilding::MapItemRecipeBuilding;
  Ref<MapItemDataAnimal> AnimalData() const { return _data.As<MapItemDataAnimal>(); }
  int ProductCnt() const { return 0; }
  int ProductMax() const { return 0; }
  void AddProduct(int cnt) {}
  void FindFeeder() {}
  void TryFindFeeder() {}
  bool ConsumeFeeder() { return false; }
  void RefreshFoodLackUI() {}
  void RefreshFindFeederUI() {}
  void RefreshDetailUI() {}
  bool canEat() const { return false; }
  virtual bool HasAI() const { return true; }
  virtual void OnProductCntChange() {}
  virtual int StatusEffectFactor() const { return 90; }
  virtual void movingNotify(bool moved) {}
  void StartProduct() {}
};

}  // namespace Tessel
