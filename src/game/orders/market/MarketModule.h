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
};

}  // namespace Tessel
