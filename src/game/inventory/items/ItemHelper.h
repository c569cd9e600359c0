#pragma once

#include "game/Prelude.h"
#include "game/inventory/items/ItemTypes.h"

namespace Tessel {

// Builds the transactions that change items and currencies.
// TODO(inventory)
class ItemHelper {
 public:
  static void GMAddItem(int gmType, int id, int cnt, int type) {}
  static void ItemChangeGold(int id1, int cnt1, int id2, int cnt2, const std::string& source, bool fly,
                             ItemFlyType flyType) {}
};

}  // namespace Tessel
