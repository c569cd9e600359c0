/*
 * Sends and builds the three dealings with the shop keeper: setting him up, exchanging goods by
 * recipe and drawing the final award. Each one checks and saves the keeper's map item first, and
 * the last two add their item changes to that. Two shared helpers handle whatever the player
 * gains, so recipe products and awards are checked and granted in the same way.
 */
#include "game/transactions/orders/ShopManTransactions.h"

#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/ItemSource.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/orders/shopman/MapItemShopMan.h"
#include "game/orders/shopman/MapShopManInfo.h"

namespace Tessel {
namespace {

using Items = std::vector<Ref<SuperItem>>;

// Takes positive counts only as gains; materials are negated and checked separately by the
// exchange. An empty list adds no condition.
void ConditionGains(TransactionBase* transaction, const Items& items) {
  for (const Ref<SuperItem>& item : items) {
    ItemHelper::ConditionAddItem(transaction, item->ID(), item->Cnt(), /*curValue=*/false);
  }
}

// The items are granted under one source. The caller chooses whether they fly: exchanged products
// do, drawn awards do not.
void Grant(TransactionBase* transaction, const Items& items, bool fly) {
  for (const Ref<SuperItem>& item : items) {
    ItemHelper::TransactionAddItem(transaction, item->ID(), item->Cnt(), ItemSource::MapShopMan, fly,
                                   ItemFlyType::Normal);
  }
}

}  // namespace

void MapItemHelper::ShopManInit(const Ref<MapItemShopMan>& shopMan) {
  SendTransaction<TransactionShopManInit>(shopMan);
}

void MapItemHelper::ShopManExchange(const Ref<MapItemShopMan>& shopMan, const Ref<MapShopManInfo>& awardInfo) {
  SendTransaction<TransactionShopManExchange>(shopMan, awardInfo);
}

void MapItemHelper::ShopManDrawAward(const Ref<MapItemShopMan>& shopMan, const Items& awardList, int recipeID) {
  SendTransaction<TransactionShopManDrawAward>(shopMan, awardList, recipeID);
}

void TransactionShopManInit::_initCondition() {
  MapItemHelper::ConditionUpdateMapItem(this, _shopMan);
}

void TransactionShopManInit::_initUnit() {
  MapItemHelper::TransactionAddMapItem(this, _shopMan, /*isDel=*/false);
}

void TransactionShopManExchange::Init(const Ref<MapItemShopMan>& shopMan, const Ref<MapShopManInfo>& awardInfo) {
  _shopMan = shopMan;
  _awardInfo = awardInfo;
}

void TransactionShopManExchange::_initCondition() {
  MapItemHelper::ConditionUpdateMapItem(this, _shopMan);
  const Ref<RecipePlus> recipe = _awardInfo->RecipePlusInfo();
  // An offer without a recipe saves just the keeper. _initUnit makes the same test, so no item
  // moves without its condition.
  if (!recipe) return;

  ItemHelper::ConditionTable(this, recipe->ID(), /*gameTxtID=*/0);
  // For a recipe that turns 3 of one item into 1 of another, the conditions are -3 and then 1. The
  // units take 3 and grant 1.
  for (const Ref<SuperItem>& material : recipe->AllMaterial()) {
    ItemHelper::ConditionAddItem(this, material->ID(), -material->Cnt(), /*curValue=*/false);
  }
  ConditionGains(this, recipe->AllProduct());
}

void TransactionShopManExchange::_initUnit() {
  MapItemHelper::TransactionAddMapItem(this, _shopMan, /*isDel=*/false);
  const Ref<RecipePlus> recipe = _awardInfo->RecipePlusInfo();
  if (!recipe) return;

  for (const Ref<SuperItem>& material : recipe->AllMaterial()) {
    ItemHelper::TransactionSubItem(this, material->ID(), material->Cnt(), ItemSource::MapShopMan);
  }
  Grant(this, recipe->AllProduct(), /*fly=*/true);
}

void TransactionShopManDrawAward::Init(const Ref<MapItemShopMan>& shopMan, const Items& awardList, int recipeID) {
  _shopMan = shopMan;
  _awardList = awardList;
  _recipeID = recipeID;
}

void TransactionShopManDrawAward::_initCondition() {
  MapItemHelper::ConditionUpdateMapItem(this, _shopMan);
  ConditionGains(this, _awardList);
  // Zero, the default, means that there is no recipe to check. The id matters only for this
  // condition; the units do not use it.
  if (_recipeID > 0) ItemHelper::ConditionTable(this, _recipeID, /*gameTxtID=*/0);
}

void TransactionShopManDrawAward::_initUnit() {
  // The delete flag is what sets this apart from the other two dealings, which save the keeper as
  // still present.
  MapItemHelper::TransactionAddMapItem(this, _shopMan, /*isDel=*/true);
  Grant(this, _awardList, /*fly=*/false);
}

}  // namespace Tessel
