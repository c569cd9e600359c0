#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

class MarketInfo;

// What the market offers.
// TODO(orders)
class MarketModule : public BaseGameModule {
 public:
  MarketModule() { _moduleId = GameModule::Market; }

  std::vector<Ref<MarketInfo>> GetMarketListByTag(int tag) const { return {}; }
  void InitStaticData() {}
  void OnLevelChange(int curLevel, bool setNew) {}
  int NewCnt() const { return 0; }
};

}  // namespace Tessel
