#pragma once

#include "game/Prelude.h"

namespace Tessel {

class LevelUnlockInfo;

class RecipePlus;

// Queries on the Recipe sheet.
// TODO(production)
class RecipeEx {
 public:
  static void InitRecipe() {}
  static int GetRecipeCntByFuncItemID(int buildingId) { return 0; }
  static Ref<RecipePlus> GetRecipeByFuncItemIDAndIndex(int buildingId, int index) { return nullptr; }

  static int GetRecipeCntByGroup(int group) { return 0; }
  static Ref<RecipePlus> GetRecipeByGroupAndIndex(int group, int index) { return nullptr; }
  static Ref<RecipePlus> GetValidRecipeByFuncItemID(int buildingId) { return nullptr; }
  static int GetAnimalFeedIdByGroup(int group) { return 0; }
  static void GetNewUnlock(int level, std::vector<Ref<LevelUnlockInfo>>& list) {}
};

}  // namespace Tessel
