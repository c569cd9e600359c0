/*
 * Keeps the recipe sheet in two maps that share the same RecipePlus objects, and answers lookups
 * by id, group and building. InitRecipe must run first, as lookups find nothing before it. A query
 * by building reads the group from the building's row and then goes on as a query by group.
 */
#include "game/production/recipes/RecipeEx.h"

#include <map>

#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/bombs/BombEx.h"
#include "game/inventory/items/SuperItem.h"
#include "game/inventory/levelup/LevelUnlockInfo.h"
#include "game/mapitems/MapItemShareData.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/Recipe.h"

namespace Tessel {
namespace {

using RecipeList = std::vector<Ref<RecipePlus>>;

// Ordered by group number, which also fixes the order in which GetNewUnlock lists its products. A
// recipe's place in its list is the index that callers pass.
std::map<int, RecipeList> recipeGroupDic;
std::unordered_map<int, Ref<RecipePlus>> recipeDic;

// An unknown group gives a shared empty list, so callers can count and loop without a check, and
// the lookup adds no entry to the map. The reference to a real group holds only until InitRecipe
// clears the map.
const RecipeList& RecipesOfGroup(int group) {
  static const RecipeList kNone;
  const auto found = recipeGroupDic.find(group);
  return found != recipeGroupDic.end() ? found->second : kNone;
}

// Empty when the building has no row, which keeps that case apart from a row whose group is 0.
std::optional<int> GroupOfBuilding(int buildingId) {
  const Ref<MapBuilding> building = StaticDataFactory::findMapBuilding(buildingId);
  return building ? std::optional(building->getRecipeGroup()) : std::nullopt;
}

// Only these groups are announced at a level-up, and feeders only from the second range.
bool IsAnnounced(int group, const SuperItem& product) {
  // A feeder in group 50 is left out, one in group 350 is announced, and group 200 announces
  // nothing.
  if (group >= 1 && group <= 99) return product.RewardType() != MissionRewardType::Feeder;
  return group >= 301 && group <= 399;
}

}  // namespace

void RecipeEx::InitRecipe() {
  // Without this a second run would list each recipe twice in its group, while the id map would go
  // on giving the old objects.
  recipeGroupDic.clear();
  recipeDic.clear();

  const std::vector<Ref<Recipe>> rows = StaticDataManager::getSheetDatas<Recipe>();
  if (rows.empty()) BombEx::HintTips("Recipe");

  for (const Ref<Recipe>& row : rows) {
    const auto recipe = MakeRef<RecipePlus>(row);
    recipeGroupDic[row->getRecipeGroup()].push_back(recipe);
    // With a repeated id the first row stays in this map, though both rows stand in the group
    // lists.
    recipeDic.emplace(recipe->ID(), recipe);
  }
}

Ref<RecipePlus> RecipeEx::GetRecipeByID(int id) {
  return ValueOr(recipeDic, id);
}

int RecipeEx::GetRecipeCntByGroup(int group) {
  return Count(RecipesOfGroup(group));
}

Ref<RecipePlus> RecipeEx::GetRecipeByGroupAndIndex(int group, int index) {
  return ElementOr(RecipesOfGroup(group), index);
}

Ref<RecipePlus> RecipeEx::GetValidRecipeByGroup(int group) {
  for (const Ref<RecipePlus>& recipe : RecipesOfGroup(group)) {
    if (recipe->Valid()) return recipe;
  }
  return nullptr;
}

int RecipeEx::GetAnimalFeedIdByGroup(int group) {
  const Ref<RecipePlus> recipe = GetValidRecipeByGroup(group);
  // 0 means either that no recipe is valid or that the valid one has no material.
  return recipe ? recipe->MaterialID() : 0;
}

int RecipeEx::GetRecipeCntByFuncItemID(int buildingId) {
  const std::optional<int> group = GroupOfBuilding(buildingId);
  return group ? GetRecipeCntByGroup(*group) : 0;
}

int RecipeEx::GetViewRecipeCntByFuncItemID(int buildingId) {
  const std::optional<int> group = GroupOfBuilding(buildingId);
  if (!group) return 0;

  int count = 0;
  for (const Ref<RecipePlus>& recipe : RecipesOfGroup(*group)) {
    // Counts before the test, so the first locked recipe is included. Unlock levels 1, 3, 8, 2 at
    // player level 5 give 3: the loop stops at the 8 and does not reach the 2.
    ++count;
    if (GameManager::Level() < recipe->UnlockLv()) break;
  }
  return count;
}

Ref<RecipePlus> RecipeEx::GetValidRecipeByFuncItemID(int buildingId) {
  const std::optional<int> group = GroupOfBuilding(buildingId);
  return group ? GetValidRecipeByGroup(*group) : nullptr;
}

Ref<RecipePlus> RecipeEx::GetRecipeByFuncItemIDAndIndex(int buildingId, int index) {
  const std::optional<int> group = GroupOfBuilding(buildingId);
  return group ? GetRecipeByGroupAndIndex(*group, index) : nullptr;
}

void RecipeEx::GetNewUnlock(int level, std::vector<Ref<LevelUnlockInfo>>& unlockList) {
  for (const auto& [group, recipes] : recipeGroupDic) {
    for (const Ref<RecipePlus>& recipe : recipes) {
      const std::vector<int>& column = recipe->RecipeData()->getProduct1();
      // Exactly this level, so a jump over several levels needs a call for each. The empty column
      // is ruled out before an item is built from it.
      if (recipe->UnlockLv() != level || column.empty()) continue;

      const SuperItem product(column);
      if (!IsAnnounced(group, product)) continue;

      const auto unlock = MakeRef<LevelUnlockInfo>();
      unlock->Init(UnlockType::BUILDING, product.ID(), level, product.Icon());
      unlockList.push_back(unlock);
    }
  }
}

}  // namespace Tessel
