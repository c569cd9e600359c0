/*
 * Prepares the payment of activity stages and the exchange of leftover activity items. A state
 * change looks up its activity in the unit step, pays the stages its score has reached, and then
 * adds the units that save the gift box and the activity. An exchange does its lookup in Init
 * instead and keeps the resulting list, from which both conditions and units are made. Init
 * therefore has to run before either step.
 */
#include "game/transactions/events/ActivityTransactions.h"

#include "game/events/activity/ActivityEx.h"
#include "game/events/activity/ActivityInfo.h"
#include "game/events/activity/ActivityModule.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/giftbag/GiftBagModule.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/ItemSource.h"
#include "game/inventory/items/SuperItem.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"

namespace Tessel {

void TransactionActivityStateChange::Init(int activityID, bool addGiftFlag) {
  _activityID = activityID;
  _addGiftFlag = addGiftFlag;
}

// Stages are paid first because only that shows whether the gift box needs a unit. The activity
// unit is added even if the activity isn't found or no stage is due.
void TransactionActivityStateChange::_initUnit() {
  if (const auto activity = GameManager::GetActivityModule().FindActivityByID(_activityID)) PayReachedStages(*activity);
  if (_hasFilledGiftBox) AddUnit<TransactionUnitGiftBag>();
  AddUnit<TransactionUnitActivity>(_activityID);
}

// The receive stage is the index of the first unpaid stage. With thresholds 10, 20 and 30, a score
// of 25 and stage 0, stages 0 and 1 are paid and 2 is stored, so a later call starts at 30. The
// loop ends at the first threshold not reached.
void TransactionActivityStateChange::PayReachedStages(ActivityInfo& activity) {
  const std::vector<int>& thresholds = activity.Thresholds();
  int stage = activity.CurReceiveStage();
  while (stage < Count(thresholds) && activity.CurScore() >= thresholds[stage]) PayStage(stage++);
  activity.SetReceiveStage(stage);
}

void TransactionActivityStateChange::PayStage(int index) {
  std::string paid;
  for (const ActivityReward& reward : ActivityEx::GetRewardListByActivityIDAndIndex(_activityID, index)) {
    paid += Format("{0};{1};{2}", reward.type, reward.id, reward.count);
    if (_addGiftFlag || reward.type == static_cast<int>(MissionRewardType::MapRes)) {
      GiftBagModule::Get().AddGift(reward.type, reward.id, reward.count);
      // Remembered across all stages paid, so _initUnit adds a single gift box unit however many
      // rewards went there.
      _hasFilledGiftBox = true;
    } else {
      ItemHelper::TransactionAddItem(this, reward.id, reward.count, ItemSource::Activity, /*fly=*/false,
                                     ItemFlyType::Normal);
    }
  }
  BI::Instance().TraceEvent(BIEvent::kReceiveEventReward,
                            {{BIKey::kMapId, GameManager::CurSceneID()}, {BIKey::kRewardId, paid}});
}

// Item counts are read once, here, so the conditions and the units work with the same numbers even
// if the inventory changes in between. For an unknown activity the list stays empty and the later
// steps do nothing.
void TransactionActivityChangeItem::Init(int activityID) {
  _activityInfo = GameManager::GetActivityModule().FindActivityByID(activityID);
  if (!_activityInfo) return;

  for (int i = 0; i < _activityInfo->ChangeCnt(); ++i) {
    const int moneyID = _activityInfo->GetMoneyIDByIndex(i);
    for (const int itemID : _activityInfo->GetChangeItemByMoneyID(moneyID)) {
      _exchanges.push_back({itemID, GameManager::GetItemCnt(itemID), moneyID, ActivityInfo::ChangeValueOf(itemID)});
    }
  }
}

void TransactionActivityChangeItem::_initCondition() {
  for (const Exchange& exchange : _exchanges) {
    ItemHelper::ConditionAddItem(this, exchange.itemID, -exchange.itemCnt, /*curValue=*/false);
    ItemHelper::ConditionAddItem(this, exchange.moneyID, exchange.moneyCnt, /*curValue=*/false);
  }
}

void TransactionActivityChangeItem::_initUnit() {
  if (!_activityInfo) return;

  _activityInfo->SetHasChangeItem();
  AddUnit<TransactionUnitActivity>(_activityInfo->ID());
  // Each leftover item is taken in full, by the count noted in Init, and its money is added next
  // to it.
  for (const Exchange& exchange : _exchanges) {
    ItemHelper::TransactionSubItem(this, exchange.itemID, exchange.itemCnt, ItemSource::ActivityItemChange);
    ItemHelper::TransactionAddItem(this, exchange.moneyID, exchange.moneyCnt, ItemSource::ActivityItemChange,
                                   /*fly=*/false, ItemFlyType::Normal);
  }
}

}  // namespace Tessel
