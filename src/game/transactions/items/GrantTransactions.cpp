/*
 * Builds the grants for a survey's reward and for a mail's attachments. In each class Init stores
 * what is granted, _initCondition declares those ids and counts, and _initUnit adds the same ones,
 * so the two steps have to be changed together.
 */
#include "game/transactions/items/GrantTransactions.h"

#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/ItemSource.h"
#include "game/inventory/items/SuperItem.h"

namespace Tessel {

void TransactionSurveyAward::Init(int id1, int cnt1, bool sendAward) {
  _id1 = id1;
  _cnt1 = cnt1;
  _sendAward = sendAward;
}

void TransactionSurveyAward::_initCondition() {
  if (_sendAward) ItemHelper::ConditionAddItem(this, _id1, _cnt1, /*curValue=*/false);
}

// The survey's own unit comes before the early return, so its state is saved even when no reward
// is due.
void TransactionSurveyAward::_initUnit() {
  AddUnit<TransactionUnitSurvey>();
  if (!_sendAward) return;

  ItemHelper::TransactionAddItem(this, _id1, _cnt1, ItemSource::SurveyAward, /*fly=*/true, ItemFlyType::Normal);
}

void TransactionReceiveMailAward::_initCondition() {
  for (const Ref<SuperItem>& item : _itemList)
    ItemHelper::ConditionAddItem(this, item->ID(), item->Cnt(), /*curValue=*/false);
}

void TransactionReceiveMailAward::_initUnit() {
  for (const Ref<SuperItem>& item : _itemList) {
    ItemHelper::TransactionAddItem(this, item->ID(), item->Cnt(), ItemSource::Mail, /*fly=*/false, ItemFlyType::Normal);
  }
}

}  // namespace Tessel
