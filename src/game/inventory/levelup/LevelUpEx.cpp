/*
 * Gathers what a level-up brings, from the market, the recipes and the LevelUp sheet, whose rows
 * are keyed by the level being left.
 */
#include "game/inventory/levelup/LevelUpEx.h"

#include "game/inventory/items/ItemEx.h"
#include "game/orders/market/MarketEx.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/LevelUp.h"

namespace Tessel {

std::vector<Ref<LevelUnlockInfo>> LevelUpEx::GetUnlockListByLevel(int level) {
  std::vector<Ref<LevelUnlockInfo>> unlocks;
  // Leaving level 4 asks for the unlocks of level 5, but takes the awards from row 4.
  MarketEx::GetNewUnlock(level + 1, unlocks);
  RecipeEx::GetNewUnlock(level + 1, unlocks);
  MarketEx::GetUnlockNum(level + 1, unlocks);

  const Ref<LevelUp> row = StaticDataFactory::findLevelUp(level);
  // Awards are a flat list of id and count: {12, 3, 15, 1} is three of 12 and one of 15. An odd
  // number at the end is ignored.
  for (int i = 0; row && i + 1 < row->getAwardsCount(); i += 2) {
    const int id = row->getAwards(i);
    if (!StaticDataFactory::findItem(id)) continue;

    const auto award = MakeRef<LevelUnlockInfo>();
    award->Init(UnlockType::GAIN_ITEM, id, level, ItemEx::GetIconStrByID(id));
    award->SetNum(row->getAwards(i + 1));
    unlocks.push_back(award);
  }
  return unlocks;
}

int LevelUpEx::GetUnlockPhyMax(int level) {
  const Ref<LevelUp> reached = StaticDataFactory::findLevelUp(level);
  const Ref<LevelUp> left = StaticDataFactory::findLevelUp(level - 1);
  return reached && left ? reached->getInspiration() - left->getInspiration() : 0;
}

}  // namespace Tessel
