#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The hunting sites.
// TODO(events)
class HuntingModule : public BaseGameModule {
 public:
  HuntingModule() { _moduleId = GameModule::Hunting; }

  void InitStaticData() {}
};

}  // namespace Tessel
