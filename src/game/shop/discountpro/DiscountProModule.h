#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The state of the advanced offers.
// TODO(shop)
class DiscountProModule : public BaseGameModule {
 public:
  DiscountProModule() { _moduleId = GameModule::DiscountPro; }

  void InitStaticData() {}
};

}  // namespace Tessel
