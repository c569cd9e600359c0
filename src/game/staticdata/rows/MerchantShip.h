#pragma once

#include "game/staticdata/rows/OrderItemRow.h"

namespace Tessel {

// An item that the ship may ask for.
class MerchantShip final : public OrderItemRow {
 public:
  static constexpr int DATA_TYPE = 30;
  int DataType() const override { return DATA_TYPE; }
};

}  // namespace Tessel
