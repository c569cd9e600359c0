#pragma once

#include "game/transactions/Transactions.h"

namespace Tessel {

// A change made from the developer panel.
// TODO(debug)
class TransactionGM : public TransactionOf<TransactionCmd::GM> {
 public:
  void Init(int gmType, int id, int cnt, int type) {}
};

}  // namespace Tessel
