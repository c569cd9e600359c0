#pragma once

#include "game/Prelude.h"

namespace Tessel {

class LevelUnlockInfo;

// Queries on the Market sheet.
// TODO(orders)
class MarketEx {
 public:
  static void ConvertMarketData2MapObjs() {}
  static std::vector<int> GetAllMarketsMapObjs() { return {}; }
  static void GetNewUnlock(int level, std::vector<Ref<LevelUnlockInfo>>& list) {}
  static void GetUnlockNum(int level, std::vector<Ref<LevelUnlockInfo>>& list) {}
};

}  // namespace Tessel
