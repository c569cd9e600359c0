// The hired workers.
#pragma once

#include "game/transactions/Transactions.h"

namespace Tessel {

using TransactionWorker = BlockTransaction<TransactionCmd::Worker, TransactionUnitWorker>;

// The cost has been taken already.
class TransactionWorkerBuy : public TransactionOf<TransactionCmd::WorkerBuy> {
 public:
  void Init(int resShopID, int costID, int costCnt);

 private:
  void _initCondition() override;
  void _initUnit() override;

  int _resShopID = 0;
  int _costID = 0;
  int _costCnt = 0;
};

}  // namespace Tessel
