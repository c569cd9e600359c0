#pragma once

#include "game/transactions/Transactions.h"

namespace Tessel {

class SuperItem;

// Saves the survey's state, with or without its reward.
class TransactionSurveyAward : public TransactionOf<TransactionCmd::SurveyAward> {
 public:
  void Init(int id1, int cnt1, bool sendAward);

 private:
  void _initCondition() override;
  void _initUnit() override;

  int _id1 = 0;
  int _cnt1 = 0;
  bool _sendAward = false;
};

// The attachments of a mail, each taken as an item id and a count whatever its kind.
class TransactionReceiveMailAward : public TransactionOf<TransactionCmd::ReceiveMailAward> {
 public:
  void Init(const std::vector<Ref<SuperItem>>& itemList) { _itemList = itemList; }

 private:
  void _initCondition() override;
  void _initUnit() override;

  std::vector<Ref<SuperItem>> _itemList;
};

}  // namespace Tessel
