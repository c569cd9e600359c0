#pragma once

#include "game/transactions/TransactionBase.h"

namespace Tessel {

class MapItemBase;

// A story swaps one map item for another.
// TODO(transactions)
class TransactionOperaChangeObj : public TransactionOf<TransactionCmd::OperaChangeObj> {
 public:
  void Init(const Ref<MapItemBase>& oldMapItem, const Ref<MapItemBase>& newMapItem) {}
};

}  // namespace Tessel
