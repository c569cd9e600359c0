/*
 * Wraps a recipe row and answers what it needs, makes and costs. The constructor turns the row's
 * columns into item entries once, and the checks on stock, price and use all run over those lists.
 * A null row is allowed: the lists stay empty and the getters return fixed fallbacks.
 */
#include "game/production/recipes/RecipePlus.h"

#include <algorithm>
#include <limits>

#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/ItemEx.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/rows/Recipe.h"

namespace Tessel {
namespace {

// The sheet holds the two price factors as whole thousandths.
constexpr float kThousandth = 0.001f;
constexpr float kSmallestExponent = 0.000001f;

std::vector<Ref<SuperItem>> EntriesOf(std::initializer_list<std::vector<int>> columns) {
  std::vector<Ref<SuperItem>> entries;
  for (const std::vector<int>& column : columns) {
    // Skipped columns leave no hole: with the second material column empty, the third becomes
    // GetMaterial(1). An index is therefore not a column number.
    if (RecipePlus::CheckData(column)) entries.push_back(MakeRef<SuperItem>(column));
  }
  return entries;
}

}  // namespace

RecipePlus::RecipePlus(Ref<Recipe> recipe) : _recipe(std::move(recipe)) {
  if (!_recipe) return;

  const Recipe& row = *_recipe;
  _recipeMaterials =
      EntriesOf({row.getMaterial1(), row.getMaterial2(), row.getMaterial3(), row.getMaterial4(), row.getMaterial5()});
  _recipeProducts = EntriesOf({row.getProduct1(), row.getProduct2()});
}

int RecipePlus::ID() const {
  return _recipe ? _recipe->getId() : 0;
}

int RecipePlus::TotalTime() const {
  return _recipe ? _recipe->getTime() : 0;
}

int RecipePlus::UnlockLv() const {
  return _recipe ? _recipe->getUnlockLv() : 1;
}

bool RecipePlus::Valid() const {
  return _recipe && _recipe->getValid() > 0;
}

std::string RecipePlus::Name() const {
  return _recipe ? Localization::Get(_recipe->getName()) : "";
}

int RecipePlus::MaterialID() const {
  return GetMaterial(0) ? GetMaterial(0)->ID() : 0;
}

std::string RecipePlus::MaterialIcon() const {
  return GetMaterial(0) ? GetMaterial(0)->Icon() : "";
}

int RecipePlus::ProductID() const {
  return GetProduct(0) ? GetProduct(0)->ID() : 0;
}

std::string RecipePlus::ProductIcon() const {
  return GetProduct(0) ? GetProduct(0)->Icon() : "";
}

int RecipePlus::SpeedUpID() const {
  // Without a row this is -1, unlike the other ids, which fall back to 0.
  return _recipe ? _recipe->getSpeedItemID() : -1;
}

int RecipePlus::SpeedUpCnt() const {
  return _recipe ? _recipe->getSpeedItemCnt() : 1;
}

std::string RecipePlus::SpeedUpIcon() const {
  return _recipe ? ItemEx::GetIconStrByID(SpeedUpID()) : "";
}

float RecipePlus::DiamondSpeedFactorA() const {
  if (!_recipe) return kThousandth;

  const int factor = _recipe->getDiamondSpeedFactor(0);
  // 500 in the sheet gives the exponent 0.5. Below 1 the exponent is so small that the power is
  // about 1 for whatever time is left, and factor B alone decides the price.
  return factor < 1 ? kSmallestExponent : static_cast<float>(factor) * kThousandth;
}

float RecipePlus::DiamondSpeedFactorB() const {
  if (!_recipe) return 1;

  const int factor = _recipe->getDiamondSpeedFactor(1);
  // The result is a divisor, so a missing or zero factor becomes 0.001 and not 0.
  return factor < 1 ? kThousandth : static_cast<float>(factor) * kThousandth;
}

bool RecipePlus::OK() const {
  // True for a recipe without materials.
  return std::ranges::all_of(_recipeMaterials, [](const Ref<SuperItem>& material) { return material->OK(); });
}

int RecipePlus::MinCnt() const {
  // Stays the largest int when the recipe has no materials, so that result is not a real stock
  // count.
  int least = std::numeric_limits<int>::max();
  for (const Ref<SuperItem>& material : _recipeMaterials) least = std::min(least, material->CurCnt());
  return least;
}

std::vector<Ref<SuperItem>> RecipePlus::AllCanBuyMetarials() const {
  // Works on a copy of the list, as erasing from the recipe's own would drop materials for
  // everyone who shares it. The entries themselves are still the shared ones.
  std::vector<Ref<SuperItem>> buyable = _recipeMaterials;
  std::erase_if(buyable, [](const Ref<SuperItem>& material) { return !material->CanBuy(); });
  return buyable;
}

int RecipePlus::CanBuyLackNeedDiamond() const {
  float price = 0;
  for (const Ref<SuperItem>& material : AllCanBuyMetarials()) price += static_cast<float>(material->LackNeedDiamond());
  // Rounds the sum once instead of each price: 1.2 and 1.3 would make 3, not 4.
  return CeilToInt(price);
}

void RecipePlus::LocalUse(const std::string& source) const {
  for (const Ref<SuperItem>& material : _recipeMaterials) material->LocalUse(source);
}

bool RecipePlus::GetNeedAnimalFlag() const {
  const Ref<SuperItem> product = GetProduct(0);
  if (!product || product->RewardType() != MissionRewardType::Feeder) return false;
  // Counted anew on each call, so the flag drops as soon as the count includes a home. Only the
  // first product is looked at.
  return GameManager::GetBuildingCntBySourceID(MapBuildingEx::GetBuildingIdByFeeder(product->ID())) < 1;
}

}  // namespace Tessel
