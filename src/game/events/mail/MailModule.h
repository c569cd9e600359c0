#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The player's mail.
// TODO(events)
class MailModule : public BaseGameModule {
 public:
  MailModule() { _moduleId = GameModule::Mail; }

  void InitMailLocalData() {}
  int unRead_mails_count() const { return 0; }
};

}  // namespace Tessel
