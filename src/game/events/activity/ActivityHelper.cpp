/*
 * Sends one transaction for each call; no score or state is passed along, so the caller must have
 * updated the activity's ActivityInfo beforehand.
 */
#include "game/events/activity/ActivityHelper.h"

#include "game/transactions/events/ActivityTransactions.h"

namespace Tessel {

void ActivityHelper::ActivityAddScore(int activityID) {
  SendTransaction<TransactionActivityAddScore>(activityID);
}

void ActivityHelper::SaveActivity(int activityID, bool addGiftFlag) {
  SendTransaction<TransactionActivityStateChange>(activityID, addGiftFlag);
}

void ActivityHelper::ActivityChangeItem(int activityID) {
  SendTransaction<TransactionActivityChangeItem>(activityID);
}

}  // namespace Tessel
