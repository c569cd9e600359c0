#pragma once

#include "game/Prelude.h"
#include "game/sdk/QLSession.h"

namespace Tessel {

class QLSession;

// The game's contact with the publisher's services.
// TODO(sdk)
class LarkSdkManager {
 public:
  static LarkSdkManager& GetIns() {
    static LarkSdkManager instance;
    return instance;
  }

  void StartUp() {}
  std::string GetCountry() const { return {}; }

  bool GetSDKEnv() const { return false; }
  Ref<QLSession> GetUserSession() const { return nullptr; }
  void OpenSession() {}
  void ForceLoginWithExpress() {}
  void Logout(Action callback) {}
  void BindOrLoginFB(Callback<void(bool)> callback) {}
  void LogUserInfoUpdate() {}
  bool GetUseSDKState() const { return true; }
  void GotoAppStore() {}
};

}  // namespace Tessel
