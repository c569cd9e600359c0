#pragma once

#include "game/orders/LevelRows.h"
#include "game/staticdata/rows/MerchantShip.h"

namespace Tessel {

// Queries on the MerchantShip sheet.
class MerchantShipEx {
 public:
  // A random choice of at most `cnt` goods that suit the level.
  static std::vector<Ref<MerchantShip>> GetOrderList(int level, int cnt) {
    return DrawRowsForLevel<MerchantShip>(level, cnt);
  }
};

}  // namespace Tessel
