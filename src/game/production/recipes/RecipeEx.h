#pragma once

#include "game/Prelude.h"

namespace Tessel {

class LevelUnlockInfo;
class RecipePlus;

// The recipes by id and by group, in sheet order. A building's recipes are the group that its MapBuilding row names.
// What does not exist gives null or 0.
class RecipeEx {
 public:
  static void InitRecipe();

  static Ref<RecipePlus> GetRecipeByID(int id);
  static int GetRecipeCntByGroup(int group);
  static Ref<RecipePlus> GetRecipeByGroupAndIndex(int group, int index);
  // The first valid one.
  static Ref<RecipePlus> GetValidRecipeByGroup(int group);
  static int GetAnimalFeedIdByGroup(int group);

  static int GetRecipeCntByFuncItemID(int buildingId);
  // The leading recipes that the player's level has unlocked, and the first locked one.
  static int GetViewRecipeCntByFuncItemID(int buildingId);
  static Ref<RecipePlus> GetValidRecipeByFuncItemID(int buildingId);
  static Ref<RecipePlus> GetRecipeByFuncItemIDAndIndex(int buildingId, int index);

  // Appends the products that become available at that level.
  static void GetNewUnlock(int level, std::vector<Ref<LevelUnlockInfo>>& unlockList);
};

}  // namespace Tessel
