// The state of the offers, and the delivery of what was paid for.
#pragma once

#include "game/transactions/Transactions.h"

namespace Tessel {

class SuperItem;

using TransactionBank = BlockTransaction<TransactionCmd::Bank, TransactionUnitBank>;
using TransactionDiscount = BlockTransaction<TransactionCmd::Discount, TransactionUnitDiscount>;
using TransactionDiscountPro = BlockTransaction<TransactionCmd::DiscountPro, TransactionUnitDiscountPro>;

class TransactionBankBuy : public TransactionOf<TransactionCmd::BankBuy> {
 public:
  void Init(const std::vector<Ref<SuperItem>>& rewardList) { _rewardList = rewardList; }

 private:
  void _initUnit() override;

  std::vector<Ref<SuperItem>> _rewardList;
};

// Delivers a payment that was missed.
class TransactionRepairOrder : public TransactionOf<TransactionCmd::RepairOrder> {
 public:
  void Init(const std::vector<Ref<SuperItem>>& items) { _items = items; }

 private:
  void _initCondition() override;
  void _initUnit() override;

  std::vector<Ref<SuperItem>> _items;
};

}  // namespace Tessel
