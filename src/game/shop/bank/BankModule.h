#pragma once

#include "game/framework/core/BaseGameModule.h"
#include "game/shop/bank/BankType.h"

namespace Tessel {

// The products sold for real money.
// TODO(shop)
class BankModule : public BaseGameModule {
 public:
  BankModule() { _moduleId = GameModule::Bank; }

  void InitStaticData() {}
  void ShowBank(BankType bankType) {}
};

}  // namespace Tessel
