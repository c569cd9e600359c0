/*
 * Builds the purchase of a worker; since the cost is already gone, the condition passes curValue
 * as true and the unit uses the CurValue form, and the two must stay paired.
 */
#include "game/transactions/items/WorkerTransactions.h"

#include "game/inventory/items/ItemHelper.h"

namespace Tessel {

void TransactionWorkerBuy::Init(int resShopID, int costID, int costCnt) {
  _resShopID = resShopID;
  _costID = costID;
  _costCnt = costCnt;
}

void TransactionWorkerBuy::_initCondition() {
  ItemHelper::ConditionAddItem(this, _costID, -_costCnt, /*curValue=*/true);
  AddCondition<TransactionConditionTableID>(_resShopID, 0);
}

void TransactionWorkerBuy::_initUnit() {
  AddUnit<TransactionUnitWorker>();
  ItemHelper::TransactionSubItemCurValue(this, _costID, _costCnt);
}

}  // namespace Tessel
