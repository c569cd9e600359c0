#pragma once

#include "game/transactions/Transactions.h"

namespace Tessel {

class ActivityInfo;

class TransactionActivityAddScore : public TransactionOf<TransactionCmd::ActivityAddScore> {
 public:
  void Init(int activityID) { _activityID = activityID; }

 private:
  void _initUnit() override { AddUnit<TransactionUnitActivity>(_activityID); }

  int _activityID = 0;
};

// Saves an activity and pays the stages that it has reached. Map objects always go to the gift box, and with
// `addGiftFlag` so does everything else.
class TransactionActivityStateChange : public TransactionOf<TransactionCmd::ActivityStateChage> {
 public:
  void Init(int activityID, bool addGiftFlag);

 private:
  void _initUnit() override;
  void PayReachedStages(ActivityInfo& activity);
  void PayStage(int index);

  int _activityID = 0;
  bool _addGiftFlag = false;
  bool _hasFilledGiftBox = false;
};

// Exchanges the leftover items of a closed activity, as its plan lists them.
class TransactionActivityChangeItem : public TransactionOf<TransactionCmd::ActivityChangeItem> {
 public:
  void Init(int activityID);

 private:
  struct Exchange {
    int itemID;
    int itemCnt;
    int moneyID;
    int moneyCnt;
  };

  void _initCondition() override;
  void _initUnit() override;

  Ref<ActivityInfo> _activityInfo;
  std::vector<Exchange> _exchanges;
};

}  // namespace Tessel
