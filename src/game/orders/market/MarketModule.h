#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// What the market offers.
// TODO(orders)
class MarketModule : public BaseGameModule {
 public:
  MarketModule() { _moduleId = GameModule::Market; }

  void InitStaticData() {}
  void OnLevelChange(int curLevel, bool setNew) {}
  int NewCnt() const { return 0; }
};

}  // namespace Tessel
