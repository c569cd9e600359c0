#pragma once

namespace Tessel {

// Queries on the Market sheet.
// TODO(orders)
class MarketEx {
 public:
  static void ConvertMarketData2MapObjs() {}
  static std::vector<int> GetAllMarketsMapObjs() { return {}; }
};

}  // namespace Tessel
