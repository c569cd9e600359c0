/*
 * Loads three small tables and checks how GetItemDetail turns an id and a count of three into a
 * kind, bag, final id and amount.
 */
#include <gtest/gtest.h>

#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/ItemDetail.h"
#include "tests/game/support/TestTables.h"

namespace Tessel {
namespace {

TEST(GameManager, ResolvesAnIdToItsKindAndBag) {
  support::LoadTables({
      {"Item", "id,bagType\n2,4\n50,3\n60,8\n61,8\n900001,2"},
      {"UseItem", "id,outcomeId,cnt\n60,2,100"},
      {"Market", "id\n70"},
  });

  // Item 60 has a UseItem row, so it becomes its outcome, 3 * 100 of money 2, but keeps its own
  // bag; 61 has none and stays an item. An Item row also wins over the buff range that starts at
  // 900000.
  const struct {
    int id;
    std::tuple<ItemType, BagType, int, int> detailOfThree;
  } cases[] = {
      {2, {ItemType::Money, BagType::Valuable, 2, 3}},
      {9, {ItemType::Money, BagType::None, 9, 3}},
      {50, {ItemType::BagItem, BagType::Construction, 50, 3}},
      {60, {ItemType::Money, BagType::UseItem, 2, 300}},
      {61, {ItemType::BagItem, BagType::UseItem, 61, 3}},
      {70, {ItemType::BagItem, BagType::MarketStorage, 70, 3}},
      {899999, {ItemType::None, BagType::None, 899999, 3}},
      {900000, {ItemType::Buff, BagType::None, 900000, 3}},
      {900001, {ItemType::BagItem, BagType::Agriculture, 900001, 3}},
  };
  for (const auto& [id, expected] : cases) {
    const Ref<ItemDetail> detail = GameManager::GetItemDetail(id, 3);
    EXPECT_EQ(std::tuple(detail->itemType, detail->bagType, detail->id, detail->cnt), expected) << id;
    // Handed back only after its fields have been compared.
    ItemDetail::Recyle(detail);
  }
}

}  // namespace
}  // namespace Tessel
