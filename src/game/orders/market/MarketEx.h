#pragma once

#include "game/Prelude.h"

namespace Tessel {

class LevelUnlockInfo;

// Queries on the Market sheet.
class MarketEx {
 public:
  static void ConvertMarketData2MapObjs();
  // The map objects of everything that is sold, in all its stages.
  static std::vector<int> GetAllMarketsMapObjs() { return allMarketsIds; }

  // These append the buildings that go on sale at a level, and those whose limit rises at it.
  static void GetNewUnlock(int level, std::vector<Ref<LevelUnlockInfo>>& unlockList);
  static void GetUnlockNum(int level, std::vector<Ref<LevelUnlockInfo>>& unlockList);

 private:
  static inline std::vector<int> allMarketsIds;
};

}  // namespace Tessel
