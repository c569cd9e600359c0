#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The rewards for time spent playing.
// TODO(events)
class OnlineAwardModule : public BaseGameModule {
 public:
  OnlineAwardModule() { _moduleId = GameModule::OnlineAward; }
};

}  // namespace Tessel
