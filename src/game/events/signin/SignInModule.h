#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The daily sign-in.
// TODO(events)
class SignInModule : public BaseGameModule {
 public:
  SignInModule() { _moduleId = GameModule::SignIn; }

  void InitStaticData() {}
};

}  // namespace Tessel
