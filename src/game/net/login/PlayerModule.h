#pragma once

#include "game/framework/core/BaseGameModule.h"

namespace Tessel {

// The session and the server time.
// TODO(net)
class PlayerModule : public BaseGameModule {
 public:
  PlayerModule() { _moduleId = GameModule::Player; }

  bool HasLogin() const { return false; }
  std::string UID() const { return {}; }
  std::string SessionId() const { return {}; }
  std::string LkId() const { return {}; }
  std::string CurTimeStr() const { return {}; }
  std::string RegTimeStr() const { return {}; }
  int64_t ServerTime() const { return 0; }
  int GetLoginDaySinceReg() const { return 1; }
  int LoginDays() const { return 0; }
};

}  // namespace Tessel
