#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The order board.
// TODO(orders)
class OrderModule : public BaseGameModule {
 public:
  OrderModule() { _moduleId = GameModule::Order; }

  void InitOrder() {}
  void UpdateOrderStatus() {}
  void CheckNeedSynToServer() {}
};

}  // namespace Tessel
