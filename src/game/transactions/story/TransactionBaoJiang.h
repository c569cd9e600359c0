#pragma once

#include "game/transactions/TransactionBase.h"

namespace Tessel {

class MapItemBase;

// A change point replaces the map items around it.
// TODO(transactions)
class TransactionBaoJiang : public TransactionOf<TransactionCmd::BaoJiang> {
 public:
  void Init(const std::vector<Ref<MapItemBase>>& oldMapItem, const std::vector<Ref<MapItemBase>>& newMapItem) {}
};

}  // namespace Tessel
