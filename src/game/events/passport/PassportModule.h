#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The season passes.
// TODO(events)
class PassportModule : public BaseGameModule {
 public:
  PassportModule() { _moduleId = GameModule::Passport; }

  void CheckActivePassport() {}
  void CheckPassportLimitTime() {}
};

}  // namespace Tessel
