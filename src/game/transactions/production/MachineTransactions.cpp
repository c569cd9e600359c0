/*
 * Pairs the save of a machine with the items that went into it or came out of it, so that one
 * transaction carries both. Init stores the arguments, and `_initCondition` and `_initUnit` both
 * read those fields, so what is checked and what is written come from the same values. Producing
 * and exchanging machines share one class and differ only in their command, while unlocking a slot
 * has its own class with a single item as the price.
 */
#include "game/transactions/production/MachineTransactions.h"

#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/production/ProductionUtils.h"
#include "game/production/exchange/MapItemExchangeMachine.h"
#include "game/production/machines/MapItemProduceMachine.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/transactions/Transactions.h"

namespace Tessel {

void TransactionSaveItems::AddItemConditions() {
  // Used items are kept as positive counts, so the sign is turned here: an entry {5, 3} becomes a
  // condition on -3.
  for (const auto& [id, count] : _useItemDic) ItemHelper::ConditionAddItem(this, id, -count, /*curValue=*/true);
  for (const auto& [id, count] : _addItemDic) ItemHelper::ConditionAddItem(this, id, count, /*curValue=*/true);
}

void TransactionSaveItems::AddItemUnits() {
  // The count stays positive here, because this call subtracts by itself.
  for (const auto& [id, count] : _useItemDic) ItemHelper::TransactionSubItemCurValue(this, id, count);
  for (const auto& [id, count] : _addItemDic) ItemHelper::TransactionAddItemCurValue(this, id, count);
}

void TransactionSaveMachine::Init(Ref<MapItemBase> machine, ItemCounts useItemDic, ItemCounts addItemDic,
                                  Ref<RecipePlus> rp) {
  _machine = std::move(machine);
  _useItemDic = std::move(useItemDic);
  _addItemDic = std::move(addItemDic);
  _rp = std::move(rp);
}

void TransactionSaveMachine::_initCondition() {
  // `_initUnit` makes the same test, so without a machine or a scene the conditions and the units
  // are left out together.
  if (!_machine || !ProductionUtils::CurScene()) return;

  MapItemHelper::ConditionUpdateMapItem(this, _machine);
  AddItemConditions();
  // Only the first product is named, so a recipe that is passed must have at least one.
  if (_rp) ItemHelper::ConditionTable(this, _rp->ID(), _rp->GetProduct(0)->NameID());
}

void TransactionSaveMachine::_initUnit() {
  if (!_machine || !ProductionUtils::CurScene()) return;

  MapItemHelper::TransactionAddMapItem(this, _machine, /*isDel=*/false);
  AddItemUnits();
}

void TransactionUnlockProduceSlot::Init(Ref<MapItemProduceMachine> mpm, int id, int cnt) {
  _mpm = std::move(mpm);
  _id = id;
  _cnt = cnt;
}

void TransactionUnlockProduceSlot::_initCondition() {
  ItemHelper::ConditionAddItem(this, _id, -_cnt, /*curValue=*/true);
  MapItemHelper::ConditionUpdateMapItem(this, _mpm);
}

void TransactionUnlockProduceSlot::_initUnit() {
  ItemHelper::TransactionSubItemCurValue(this, _id, _cnt);
  MapItemHelper::TransactionAddMapItem(this, _mpm, /*isDel=*/false);
}

void MapItemHelper::SaveProduceMachine(const Ref<MapItemProduceMachine>& mpm, const ItemCounts& useItemDic,
                                       const ItemCounts& addItemDic, const Ref<RecipePlus>& rp) {
  SendTransaction<TransactionSaveProduceMachine>(mpm, useItemDic, addItemDic, rp);
}

// An exchange has no recipe to pass, so `_rp` stays null and the table condition is left out.
void MapItemHelper::SaveExchangeMachine(const Ref<MapItemExchangeMachine>& mem, const ItemCounts& useItemDic,
                                        const ItemCounts& addItemDic) {
  SendTransaction<TransactionSaveExchangeMachine>(mem, useItemDic, addItemDic);
}

void MapItemHelper::UnlockProduceSlot(const Ref<MapItemProduceMachine>& mpm, int id, int cnt) {
  SendTransaction<TransactionUnlockProduceSlot>(mpm, id, cnt);
}

}  // namespace Tessel
