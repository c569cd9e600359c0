#include <gtest/gtest.h>

#include "game/inventory/items/SuperItem.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/production/recipes/RecipePlus.h"
#include "tests/game/support/TestTables.h"

namespace Tessel {
namespace {

class Recipes : public testing::Test {
 protected:
  void SetUp() override {
    support::LoadTables({{"Recipe",
                          "id,recipeGroup,material1,material3,product1,diamondSpeedFactor,valid\n"
                          "1,7,,,2;2;5,0;0,0\n"
                          "2,7,5;900;1,2;2;3,2;2;5,1500;2000,1\n"
                          "3,7,5;901;1,,2;2;5,,1\n"}});
    RecipeEx::InitRecipe();
  }
};

TEST_F(Recipes, AGroupKeepsSheetOrderAndItsFirstValidRecipeNamesTheFeed) {
  EXPECT_EQ(RecipeEx::GetRecipeByGroupAndIndex(7, 2)->ID(), 3);
  EXPECT_FALSE(RecipeEx::GetRecipeByGroupAndIndex(7, 3));
  EXPECT_EQ(RecipeEx::GetAnimalFeedIdByGroup(7), 900);
  EXPECT_EQ(RecipeEx::GetAnimalFeedIdByGroup(8), 0);
}

TEST_F(Recipes, EmptyColumnsLeaveNoGapsAndNoFactorIsZero) {
  const Ref<RecipePlus> free = RecipeEx::GetRecipeByID(1);
  EXPECT_TRUE(free->OK());
  EXPECT_FLOAT_EQ(free->DiamondSpeedFactorA(), 0.000001f);
  EXPECT_FLOAT_EQ(free->DiamondSpeedFactorB(), 0.001f);

  const Ref<RecipePlus> full = RecipeEx::GetRecipeByID(2);
  EXPECT_EQ(full->GetMaterial(1)->Cnt(), 3);
  EXPECT_FLOAT_EQ(full->DiamondSpeedFactorA(), 1.5f);
}

}  // namespace
}  // namespace Tessel
