#pragma once

#include "engine/base/Task.h"
#include "game/sdk/bridge/DesktopStore.h"
#include "game/sdk/bridge/NativeBridge.h"
#include "game/sdk/wrapper/QLRecords.h"

namespace Tessel {

// Does the SDK's work on a desktop, and answers in a later frame. Guests sign in at the account service of the start
// configuration; binding and surveys are acted out, and a binding tells the player what a phone would have asked;
// analytics go to "analytics.log" in the data folder and no further.
class DesktopBridge final : public NativeBridge {
 public:
  DesktopStore& Store() { return _store; }
  // Empty while nobody is logged in.
  const Ref<QLSession>& Session() const { return _session; }
  bool IsLoggingIn() const { return _isLoggingIn; }

  void AnswerLater(std::string callback, std::string message = "");
  void AnswerError(std::string callback, int code, std::string extra = "");

 protected:
  BridgeValue Perform(const BridgeCall& call) override;

 private:
  BridgeValue PerformCore(const BridgeCall& call);
  BridgeValue PerformAccount(const BridgeCall& call);
  Task<> AnswerNextFrame(std::string callback, std::string message);
  Task<> LogIn();
  void LogOut();
  void Bind(QLAccountType type, bool mayLogIn);
  void ReportBindInfo();
  void Record(const BridgeCall& call);

  DesktopStore _store{*this};
  Ref<QLSession> _session;
  bool _isInstalled = false;
  bool _isLoggingIn = false;
  bool _hasRecorded = false;
};

}  // namespace Tessel
