#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The discount offers.
// TODO(shop)
class DiscountModule : public BaseGameModule {
 public:
  DiscountModule() { _moduleId = GameModule::Discount; }

  void InitStaticData() {}
};

}  // namespace Tessel
