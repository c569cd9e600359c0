#pragma once

#include "engine/base/Task.h"
#include "game/sdk/bridge/NativeBridge.h"
#include "game/sdk/wrapper/QLRecords.h"

namespace Tessel {

// The least that answers for the SDK during development: a guest sign-in, three test products that cost nothing, and a
// log line for everything else. It calls back at once wherever it can. Choose it with `NativeBridge::SetCurrent`.
class DevelopmentHost final : public NativeBridge {
 protected:
  BridgeValue Perform(const BridgeCall& call) override;

 private:
  void Act(const BridgeCall& call);
  void ActOnAccount(const BridgeCall& call);
  Task<> SignIn();

  Ref<QLSession> _session;
  bool _isSigningIn = false;
};

}  // namespace Tessel
