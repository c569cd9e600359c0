#pragma once

#include "game/staticdata/rows/OrderItemRow.h"

namespace Tessel {

// An item that orders on the board may ask for.
class Order final : public OrderItemRow {
 public:
  static constexpr int DATA_TYPE = 24;
  int DataType() const override { return DATA_TYPE; }
};

}  // namespace Tessel
