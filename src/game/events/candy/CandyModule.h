#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The candy jar.
// TODO(events)
class CandyModule : public BaseGameModule {
 public:
  CandyModule() { _moduleId = GameModule::Candy; }

  void InitStaticData() {}
};

}  // namespace Tessel
