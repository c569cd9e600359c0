/*
 * Fills the transactions for the progress in a scene and for the items of a story choice from what
 * their Init stored.
 */
#include "game/transactions/progress/ProgressTransactions.h"

#include "game/inventory/items/ItemHelper.h"

namespace Tessel {

void TransactionPass::_initUnit() {
  AddUnit<TransactionUnitPass>(_id);
}

void TransactionStoryChooseAwards::Init(int id, int cnt, Vec3 flyStartPos) {
  _id = id;
  _cnt = cnt;
  _flyStartPos = flyStartPos;
}

void TransactionStoryChooseAwards::_initCondition() {
  ItemHelper::ConditionAddItem(this, _id, _cnt, /*curValue=*/false);
}

void TransactionStoryChooseAwards::_initUnit() {
  // The start position is always handed on, even when it is zero.
  ItemHelper::TransactionAddItem(this, _id, _cnt, "storychoose", /*fly=*/true, ItemFlyType::Normal, /*setFlyPos=*/true,
                                 _flyStartPos);
}

}  // namespace Tessel
