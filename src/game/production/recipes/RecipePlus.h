#pragma once

#include "game/Prelude.h"

namespace Tessel {

class Recipe;
class SuperItem;

// A Recipe row with its materials and products as entries. Built once, and shared by everyone who uses the recipe.
class RecipePlus : public Object {
 public:
  explicit RecipePlus(Ref<Recipe> recipe);

  // Whether a column holds an entry.
  static bool CheckData(const std::vector<int>& data) { return data.size() > 1; }

  int ID() const;
  Ref<Recipe> RecipeData() const { return _recipe; }
  // Seconds.
  int TotalTime() const;
  int UnlockLv() const;
  bool Valid() const;
  std::string Name() const;

  const std::vector<Ref<SuperItem>>& AllMaterial() const { return _recipeMaterials; }
  const std::vector<Ref<SuperItem>>& AllProduct() const { return _recipeProducts; }
  Ref<SuperItem> GetMaterial(int index) const { return ElementOr(_recipeMaterials, index); }
  Ref<SuperItem> GetProduct(int index) const { return ElementOr(_recipeProducts, index); }
  // Of the first material and the first product; 0 or empty without one.
  int MaterialID() const;
  std::string MaterialIcon() const;
  int ProductID() const;
  std::string ProductIcon() const;

  // The item that finishes it at once.
  int SpeedUpID() const;
  int SpeedUpCnt() const;
  std::string SpeedUpIcon() const;
  // Finishing at once costs secondsLeft ^ A / B diamonds.
  float DiamondSpeedFactorA() const;
  float DiamondSpeedFactorB() const;

  // The player holds every material.
  bool OK() const;
  // The smallest count that the player holds of any material.
  int MinCnt() const;
  // The missing materials that diamonds can buy, and their price.
  std::vector<Ref<SuperItem>> AllCanBuyMetarials() const;
  int CanBuyLackNeedDiamond() const;
  // Takes the materials from the player. Saving that is left to the caller.
  void LocalUse(const std::string& source) const;

  // It makes a feeder for an animal that has no home on this map.
  bool GetNeedAnimalFlag() const;

 private:
  std::vector<Ref<SuperItem>> _recipeMaterials;
  std::vector<Ref<SuperItem>> _recipeProducts;
  Ref<Recipe> _recipe;
};

}  // namespace Tessel
