#pragma once

namespace Tessel {

// Queries on the Market sheet.
// TODO(orders)
class MarketEx {
 public:
  static void ConvertMarketData2MapObjs() {}
};

}  // namespace Tessel
