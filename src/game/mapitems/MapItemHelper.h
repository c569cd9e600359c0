#pragma once

#include "game/Prelude.h"

namespace Tessel {

class MapItemBase;
class TransactionBase;

// Builds the transactions that change map items.
// TODO(mapitems)
class MapItemHelper {
 public:
  static void TransactionAddMapItem(TransactionBase* tran, MapItemBase* mb, bool isDel) {}
};

}  // namespace Tessel
