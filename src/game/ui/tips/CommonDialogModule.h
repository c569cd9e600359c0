#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// Holds a module id that start-up does not register: dialogs go through `GameManager` and the popup queue.
class CommonDialogModule : public BaseGameModule {
 public:
  void InitData() override { _moduleId = GameModule::Commondig; }
};

}  // namespace Tessel
