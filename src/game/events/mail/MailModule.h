#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The player's mail.
// TODO(events)
class MailModule : public BaseGameModule {
 public:
  MailModule() { _moduleId = GameModule::Mail; }

  void InitMailLocalData() {}
};

}  // namespace Tessel
