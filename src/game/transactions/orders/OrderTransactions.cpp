/*
 * Builds the requests for the order board and for the ship's state. An order transaction checks
 * its slot and the items that move, then saves the slot and moves those items. Speeding up follows
 * the same pattern with a single cost and a time condition. Filling the board and saving the ship
 * move no items.
 */
#include "game/transactions/orders/OrderTransactions.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/orders/board/OrderModule.h"
#include "game/orders/board/PlayerOrder.h"

namespace Tessel {

void TransactionOrder::Init(int index, const OrderedMap<int, int>& cost, const OrderedMap<int, int>& reward) {
  _index = index;
  // Both maps are copied because they are read twice later, for the conditions and for the units.
  // With both empty, only the slot is saved.
  _cost = cost;
  _reward = reward;
}

void TransactionOrder::_initCondition() {
  AddCondition<TransactionConditionTableID>(_index, 0);
  // Costs are negated and rewards are not: a cost of 4 is checked as -4, and a reward of 4 as 4.
  for (const auto& [id, cnt] : _cost) ItemHelper::ConditionAddItem(this, id, -cnt, /*curValue=*/false);
  for (const auto& [id, cnt] : _reward) ItemHelper::ConditionAddItem(this, id, cnt, /*curValue=*/false);
}

void TransactionOrder::_initUnit() {
  AddUnit<TransactionUnitOrderBase>();
  AddUnit<TransactionUnitOrder>(_index);
  for (const auto& [id, cnt] : _cost) ItemHelper::TransactionSubItem(this, id, cnt, "order");
  for (const auto& [id, cnt] : _reward) {
    ItemHelper::TransactionAddItem(this, id, cnt, "orderreward", /*fly=*/false, ItemFlyType::Normal);
  }
}

void TransactionOrderInit::_initUnit() {
  // With an OrderCnt of 3 this adds units for the slots 0, 1 and 2; with 0 it adds none.
  for (int index = 0; index < GameManager::GetOrderModule().OrderCnt(); ++index) AddUnit<TransactionUnitOrder>(index);
}

void TransactionOrderSpeed::Init(const Ref<PlayerOrder>& curOrder, int costID, int costCnt, int64_t leftTime) {
  _curOrder = curOrder;
  _costID = costID;
  _costCnt = costCnt;
  _leftTime = leftTime;
}

void TransactionOrderSpeed::_initCondition() {
  AddCondition<TransactionConditionTableID>(_curOrder->Index(), 0);
  AddCondition<TransactionConditionTime>(_leftTime);
  ItemHelper::ConditionAddItem(this, _costID, -_costCnt, /*curValue=*/false);
}

void TransactionOrderSpeed::_initUnit() {
  AddUnit<TransactionUnitOrder>(_curOrder->Index());
  ItemHelper::TransactionSubItem(this, _costID, _costCnt, "订单加速");
}

void TransactionShipOrder::Init(bool needSend, int64_t needTime) {
  _needSend = needSend;
  _needTime = needTime;
}

void TransactionShipOrder::_initCondition() {
  // Only the condition depends on the flag. The ship's unit is added either way.
  if (_needSend) AddCondition<TransactionConditionTime>(_needTime);
}

void TransactionShipOrder::_initUnit() {
  AddUnit<TransactionUnitShipOrder>();
}

}  // namespace Tessel
