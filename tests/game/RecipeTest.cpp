/*
 * Loads small recipe sheets from CSV text and checks the lookups by group, id and level.
 * RecipeEx::InitRecipe builds its index from the loaded rows, so it has to follow
 * support::LoadTables.
 */
#include <gtest/gtest.h>

#include "game/inventory/items/SuperItem.h"
#include "game/inventory/levelup/LevelUnlockInfo.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/production/recipes/RecipePlus.h"
#include "tests/game/support/TestTables.h"

namespace Tessel {
namespace {

class Recipes : public testing::Test {
 protected:
  void SetUp() override {
    // Materials and products are written as three numbers, with the id second and the count third.
    // The first recipe is marked invalid and has no materials.
    support::LoadTables({{"Recipe",
                          "id,recipeGroup,material1,material3,product1,diamondSpeedFactor,valid\n"
                          "1,7,,,2;2;5,0;0,0\n"
                          "2,7,5;900;1,2;2;3,2;2;5,1500;2000,1\n"
                          "3,7,5;901;1,,2;2;5,,1\n"}});
    RecipeEx::InitRecipe();
  }
};

TEST_F(Recipes, AGroupKeepsSheetOrderAndItsFirstValidRecipeNamesTheFeed) {
  // The index starts at 0 and counts the invalid recipe too, so 2 is the third row and 3 is past
  // the end.
  EXPECT_EQ(RecipeEx::GetRecipeByGroupAndIndex(7, 2)->ID(), 3);
  EXPECT_FALSE(RecipeEx::GetRecipeByGroupAndIndex(7, 3));
  // Recipe 1 is skipped as invalid, and recipe 2 names 900 before recipe 3 could name 901.
  EXPECT_EQ(RecipeEx::GetAnimalFeedIdByGroup(7), 900);
  EXPECT_EQ(RecipeEx::GetAnimalFeedIdByGroup(8), 0);
}

TEST_F(Recipes, EmptyColumnsLeaveNoGapsAndNoFactorIsZero) {
  const Ref<RecipePlus> free = RecipeEx::GetRecipeByID(1);
  EXPECT_TRUE(free->OK());
  // A is the stored value over 1000, as 1500 gives 1.5 below. A stored 0 counts as 0.001, which
  // makes A 0.000001 and keeps both factors above zero.
  EXPECT_FLOAT_EQ(free->DiamondSpeedFactorA(), 0.000001f);
  EXPECT_FLOAT_EQ(free->DiamondSpeedFactorB(), 0.001f);

  const Ref<RecipePlus> full = RecipeEx::GetRecipeByID(2);
  // With material2 absent, material3 moves up to index 1.
  EXPECT_EQ(full->GetMaterial(1)->Cnt(), 3);
  EXPECT_FLOAT_EQ(full->DiamondSpeedFactorA(), 1.5f);
}

// Only the products of groups 1-99 and 301-399 are announced, and feeders only from the second range.
TEST(RecipeUnlocks, ALevelAnnouncesTheProductsOfItsRecipesInGroupOrder) {
  support::LoadTables({{"Recipe",
                        "id,recipeGroup,product1,unlockLv\n"
                        "10,301,5;701;1,4\n"
                        "11,5,5;700;1,4\n"
                        "12,5,1;800;1,4\n"
                        "13,150,1;801;1,4\n"
                        "14,5,1;802;1,3\n"
                        "15,400,1;803;1,4\n"
                        "16,6,,4\n"}});
  RecipeEx::InitRecipe();

  std::vector<Ref<LevelUnlockInfo>> unlocks;
  RecipeEx::GetNewUnlock(4, unlocks);

  std::vector<int> ids;
  for (const Ref<LevelUnlockInfo>& unlock : unlocks) {
    EXPECT_EQ(unlock->Type(), UnlockType::BUILDING);
    EXPECT_EQ(unlock->Level(), 4);
    ids.push_back(unlock->Id());
  }
  // Group 5 comes before 301 although its rows stand later. Item 700 is of type 5 in the first
  // range, 801 and 803 are in groups outside both ranges, 802 belongs to level 3, and the last
  // recipe has no product.
  EXPECT_EQ(ids, (std::vector<int>{800, 701}));
}

}  // namespace
}  // namespace Tessel
