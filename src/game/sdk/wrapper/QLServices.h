// The SDK's small services: surveys, the rating prompt and customer support.
#pragma once

#include "game/sdk/wrapper/QLFacade.h"

namespace Tessel {

// Both outcomes must be handled by an implementer. Success brings the raw message, failure an
// error parsed from it.
class QLSurveyDelegate {
 public:
  virtual void OnSurveySubmitSuccess(const std::string& message) = 0;
  virtual void OnSurveySubmitFail(const QLError& error) = 0;

 protected:
  // Protected and not virtual, so a delegate cannot be deleted through this type; its owner
  // destroys it as its own class.
  ~QLSurveyDelegate() = default;
};

// Passes itself to QLFacade as a template argument, which lets the base reach this class's static
// constants at compile time.
class QLSurvey final : public QLFacade<QLSurvey, QLSurveyDelegate> {
 public:
  static constexpr BridgeClass kBridge{"QLSurveyWrapper"};
  static constexpr DelegateRefusals kRefusals = kServiceRefusals;

  static void showSurvey(const std::string& collectorHash, const std::string& paramsJson);

  void Receive(const std::string& callback, const std::string& message) override;
};

// The reactions have empty bodies, so an implementer overrides just the ones it needs.
class QLAppRateDelegate {
 public:
  virtual void OnAppRateClickFeedback(const std::string& message) {}
  virtual void OnAppRateClickRate(const std::string& message) {}
  // Reached through the callback "OnQLAppRateClose", whose name lacks the "Click" of this method.
  virtual void OnAppRateClickClose(const std::string& message) {}

 protected:
  ~QLAppRateDelegate() = default;
};

class QLAppRate final : public QLFacade<QLAppRate, QLAppRateDelegate> {
 public:
  static constexpr BridgeClass kBridge{"QLAppRateWrapper"};
  static constexpr DelegateRefusals kRefusals = kServiceRefusals;

  static void setTheme(const std::string& theme) { kBridge.Call("setTheme", theme); }
  static void showAppRate() { kBridge.Call("showAppRate"); }
  static void gotoAppStore() { kBridge.Call("gotoAppStore"); }

  void Receive(const std::string& callback, const std::string& message) override;
};

class QLHelpshiftDelegate {
 public:
  virtual void lkDidReceiveUnreadMessagesCount(int count) {}

 protected:
  ~QLHelpshiftDelegate() = default;
};

class QLHelpshift final : public QLFacade<QLHelpshift, QLHelpshiftDelegate> {
 public:
  static constexpr BridgeClass kBridge{"QLHelpshiftWrapper"};

  static void ShowConversation() { kBridge.Call("showConversation"); }
  static void ShowFAQs() { kBridge.Call("showFAQs"); }
  // The bridge name has a singular "Message", unlike this method's. Nothing is returned: a count
  // reaches the delegate through Receive.
  static void RequestUnreadMessagesCount(bool fromServer) { kBridge.Call("RequestUnreadMessageCount", fromServer); }
  static void SetCustomTags(const std::string& tags) { kBridge.Call("setCustomTags", tags); }
  static void SetCustomTheme(const std::string& theme) { kBridge.Call("setCustomTheme", theme); }
  // Makes no bridge call; it leaves a log line and changes no theme.
  static void SetLightAndDarkTheme() { Debug::Log("[larksdk] SetLightAndDarkTheme ios only available"); }

  void Receive(const std::string& callback, const std::string& message) override;
};

}  // namespace Tessel
