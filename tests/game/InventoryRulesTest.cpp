/*
 * Checks random drops, fruit budgets, saved goods and market tiers against tiny static tables. The
 * tests first replace the tables through LoadTables, then run an Init function where the code
 * under test builds its own index from them, and only then call the rules. The random rolls are
 * arranged so that their result is fixed, or fixed up to its order.
 */
#include <gmock/gmock.h>

#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonParser.h"
#include "game/inventory/bag/BagModule.h"
#include "game/inventory/bombs/BombEx.h"
#include "game/inventory/buffs/BuffModule.h"
#include "game/inventory/gathering/DropResult.h"
#include "game/inventory/gathering/FruitEx.h"
#include "game/orders/market/MarketInfo.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Drop.h"
#include "game/staticdata/rows/Market.h"
#include "tests/game/support/TestTables.h"

namespace Tessel {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

TEST(DropRolls, DrawWithOrWithoutReplacement) {
  // Row 1 asks for four draws from three entries without replacement, so it runs dry after giving
  // one of each. Row 2 draws twice with replacement, but 51 has weight 0 and 52 has no count,
  // which leaves only 50.
  support::LoadTables({{"Drop",
                        "id,type,repeat,iDs,nums,weights\n"
                        "1,2,4,50;51;52,1;2;3,5;5;5\n"
                        "2,1,2,50;51;52,4;1,9;0;9\n"}});

  EXPECT_THAT(DropResult::Roll({1}), UnorderedElementsAre(DropItem(50, 1), DropItem(51, 2), DropItem(52, 3)));
  // Id 99 has no row and adds nothing. The two rolls of row 2 stay separate items, each 2 × 4 = 8.
  EXPECT_THAT(DropResult::Roll({2, 99, 2}), ElementsAre(DropItem(50, 8), DropItem(50, 8)));
}

TEST(DropRolls, FruitSharesTheBudgetAndRoundsHalvesToEven) {
  support::LoadTables({{"Drop", "id,type,repeat,iDs,nums,weights\n1,1,1,50;51,0;0,0;0"},
                       {"SysOption", "id,intValue,floatValue\n104,50,2\n105,51,3"}});
  FruitEx::InitFruit();

  // The budget of 10 is split into 5 for each fruit: 5 / 2 = 2.5 rounds to the even 2, and 5 / 3 =
  // 1.67 rounds to 2. Together they are worth 2 × 2 + 2 × 3 = 10.
  const Ref<DropResult> roll = DropResult::applyDropResult(StaticDataFactory::findDrop(1));
  roll->Prepare(10);
  roll->dropProcess();
  EXPECT_THAT(roll->Items(), ElementsAre(DropItem(50, 2), DropItem(51, 2)));
  EXPECT_FLOAT_EQ(roll->EndDrop(), 10);
}

TEST(SavedGoods, ABombWithoutAnItemRowAndABuffWithoutAnEndComeBack) {
  support::LoadTables(
      {{"Bomb", "id,buildingId,itemId\n1,70,71"}, {"Buff", "id,buffType,buffDuration,buffPara\n900001,1,0,25"}});
  BombEx::InitBombs();

  const auto bag = MakeRef<BagModule>();
  bag->ImportFromJson(JsonParser(R"({"71": {"n": 3}, "72": {"n": 1}})").Decode().Get());
  EXPECT_EQ(bag->GetItemCnt(BagType::Dynamitebox, 71), 3);
  // This counts kinds, not pieces: three of item 71 make 1, and item 72, which belongs to no bomb,
  // is not among them.
  EXPECT_EQ(bag->GetItemCntByBagType(BagType::Dynamitebox), 1);

  const auto buffs = MakeRef<BuffModule>();
  buffs->ImportFromJson(JsonParser(R"({"900001": {"i": 900001, "e": 0}})").Decode().Get());
  // An end of 0 does not expire the buff, and its 25 takes a quarter off: 1 - 25 / 100.
  EXPECT_FLOAT_EQ(buffs->GetPhyPer(), 0.75f);
}

TEST(MarketTiers, FollowTheLevelAndReadZeroBeyondTheirEnds) {
  support::LoadTables({{"Market", "id,unlockLv,maxNum\n1,5;10;20,1;2;4"}});
  const auto entry = MakeRef<MarketInfo>();
  entry->Init(StaticDataFactory::findMarket(1));

  // The level; then the limit, the next tier's level and what that adds.
  for (const std::array<int, 4>& row : {std::array{4, 0, 5, 1}, {5, 1, 10, 1}, {19, 2, 20, 2}, {25, 4, 0, -4}}) {
    // At level 25 the last tier is passed, so the next level and next limit read 0 and the
    // difference becomes 0 - 4 = -4.
    entry->RefreshIndex(row[0], /*setNew=*/false);
    EXPECT_THAT(row, ElementsAre(row[0], entry->MaxCnt(), entry->NextUnlockLv(), entry->NextUnlockCnt()));
  }
}

}  // namespace
}  // namespace Tessel
