#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The cycle of ship orders.
// TODO(orders)
class ShipOrderModule : public BaseGameModule {
 public:
  ShipOrderModule() { _moduleId = GameModule::ShipOrder; }

  void AfterImportData() {}
};

}  // namespace Tessel
