/*
 * Declares the SDK's central component and the delegate that hears from it. The component has to
 * exist before `SetDelegate`, which takes the node's name from the recorded instance, and
 * `Install` refuses to run until a delegate is set. Getters return the bridge's answer at once,
 * while installation, push messages, permissions and device level report through `Receive`.
 */
#pragma once

#include "game/sdk/wrapper/QLFacade.h"

namespace Tessel {

// The methods with an empty body are optional; the pure ones must be implemented. They run inside
// `Receive`, on whichever thread delivers the callback.
class QLSdkDelegate {
 public:
  virtual void OnSdkInstallSuccess(const std::string& message) = 0;
  virtual void OnSdkInstallError(const QLError& error) = 0;
  virtual void OnReceiveNotificationMessage(const std::string& channel, bool isAppInForeground,
                                            const std::string& message) = 0;
  virtual void OnPushNotificationClickBack(const std::string& message) = 0;
  virtual void OnNotificationAuthorizationStatus(const std::string& message) {}
  virtual void OnSdkPushRegisterReadyMessage(bool isRegister, const std::string& pushToken) = 0;
  virtual void OnReceiveMarketingMessage(const std::string& message) = 0;
  virtual void OnRequestPermissionResult(const OrderedMap<std::string, int>& results) {}
  virtual void OnQueryDeviceLevelSuccess(const std::string& message) {}
  virtual void OnQueryDeviceLevelFail() {}

 protected:
  // Keeps anyone from deleting a delegate through this interface; the facade stores a bare pointer
  // and does not own it.
  ~QLSdkDelegate() = default;
};

// The SDK's core: installation, the player's identity for its services, the data channels and push messages.
class QLSdk final : public QLFacade<QLSdk, QLSdkDelegate> {
 public:
  static constexpr BridgeClass kBridge{"QLSdkWrapper"};
  // Chosen over the facade's default because `QLFacade` reads the texts as `Facade::kRefusals`.
  static constexpr DelegateRefusals kRefusals = kPublisherRefusals;
  static constexpr const char* SDK_VERSION = "4.0.0.0.1";

  // True for production, false for the sandbox. Known once `Install` has been called.
  static inline bool Environment = false;

  static const std::string& GameId();
  static const std::string& GameKey();

  static void Install();
  static bool IsSdkInstalled() { return kBridge.Call<bool>("isSdkInstalled"); }
  static bool IsFirstLaunch() { return kBridge.Call<bool>("isFirstLaunch"); }
  static std::string GetSdkVersion() { return kBridge.Call<std::string>("getSdkVersion"); }
  static void SetDebug(bool isDebug) { kBridge.Call("setDebug", isDebug); }
  // The enum itself is handed to the bridge, so reordering `QLLanguage` could change what is sent.
  static void setGameLanguage(QLLanguage language) { kBridge.Call("setGameLanguage", language); }
  static void setConfigEndPointBackUp(const std::string& backUp);
  static void startGameServer() { kBridge.Call("startGameServer"); }
  static void endGameServer() { kBridge.Call("endGameServer"); }

  static void TraceData(const std::string& eventName, const std::string& paramJson, int switchDataChannel);
  static void LogUserLogin(const std::string& uid);
  static void LogNewUser(const std::string& uid);
  static void LogUserLogout() { kBridge.Call("logUserLogout"); }
  static void LogUserInfoUpdate(const QLUserInfo& user);
  // None of the three texts is checked, unlike the user ids above, which must not be empty.
  static void LogPayment(const std::string& productId, const std::string& orderNote, const std::string& purchaseData);
  static void QueryDeviceLevel(const std::string& gameName);

  // This and the next two forward to `QLSdkUtils`, whose functions are static and work without its
  // component.
  static bool IsNotificationStatus();
  static void ShowNotificationSettings();
  static void RequestInAppNotificationAuthorization();

  void Receive(const std::string& callback, const std::string& message) override;

 protected:
  // Must call the facade's version, or no instance is recorded.
  void OnCreate() override;
  // Has the app services, which carry push messages and crash reports, check what they depend on.
  void OnStart() override;
};

}  // namespace Tessel
