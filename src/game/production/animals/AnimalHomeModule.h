#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The homes of the animals.
// TODO(production)
class AnimalHomeModule : public BaseGameModule {
 public:
  AnimalHomeModule() { _moduleId = GameModule::AnimalHome; }
  void OnOpen() {}
};

}  // namespace Tessel
