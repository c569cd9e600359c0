/*
 * Delivers lists of items by one call for each entry, so an empty list adds nothing and an item
 * listed twice is added twice. Bank rewards are added without a condition, while a repaired order
 * states one for each item.
 */
#include "game/transactions/shop/ShopTransactions.h"

#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/SuperItem.h"

namespace Tessel {

void TransactionBankBuy::_initUnit() {
  for (const Ref<SuperItem>& reward : _rewardList) {
    ItemHelper::TransactionAddItem(this, reward->ID(), reward->Cnt(), "Recharge", /*fly=*/false, ItemFlyType::Normal);
  }
}

void TransactionRepairOrder::_initCondition() {
  for (const Ref<SuperItem>& item : _items) {
    ItemHelper::ConditionAddItem(this, item->ID(), item->Cnt(), /*curValue=*/false);
  }
}

void TransactionRepairOrder::_initUnit() {
  for (const Ref<SuperItem>& item : _items) {
    ItemHelper::TransactionAddItem(this, item->ID(), item->Cnt(), "RepairOrder", /*fly=*/false, ItemFlyType::Normal);
  }
}

}  // namespace Tessel
