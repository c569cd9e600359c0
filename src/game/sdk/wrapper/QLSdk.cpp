/*
 * Drives the SDK's core module: installation, user and payment records, device queries and push
 * messages. At creation the component sets up its node and adds the other modules to it; the game
 * then sets a delegate and calls `Install`. Requests leave through the static bridge object, and
 * answers return to `Receive`, which reads each message as its callback needs and passes the
 * result to the delegate. Notification settings are left to `QLSdkUtils`.
 */
#include "game/sdk/wrapper/QLSdk.h"

#include <nlohmann/json.hpp>

#include "game/sdk/device/DeviceAPIClient.h"
#include "game/sdk/wrapper/QLPayment.h"
#include "game/sdk/wrapper/QLSdkUtils.h"
#include "game/sdk/wrapper/QLSettings.h"
#include "game/sdk/wrapper/QLSocial.h"
#include "game/sdk/wrapper/SdkJson.h"

namespace Tessel {
namespace {

// The push registration callback is not in this list, so the token it carries is not written to
// the log here.
bool IsLoggedOnArrival(const std::string& callback) {
  return callback == "OnSdkReceiveNotificationMessage" || callback == "OnSdkPushNotificationClickBack" ||
         callback == "OnNotificationAuthorizationStatus" || callback == "OnSdkRequestPermissionResult" ||
         callback == "OnSdkReceiveMarketingMessage";
}

// Maps each key of the JSON object to its number, unchanged: {"a":0,"b":-1} gives two entries. A
// value that is not numeric, such as a text, makes `get<int>` throw.
OrderedMap<std::string, int> ReadPermissions(const std::string& message) {
  const SdkJson json = ParseMessage(message);
  OrderedMap<std::string, int> results;
  for (const auto& entry : json.items()) results[entry.key()] = entry.value().get<int>();
  return results;
}

}  // namespace

const std::string& QLSdk::GameId() {
  return QLSettings::Instance().gameId;
}

const std::string& QLSdk::GameKey() {
  return QLSettings::Instance().gameKey;
}

void QLSdk::Install() {
  // `SetDelegate` gives the bridge the host object's name, and `Receive` drops answers without a
  // delegate, so the outcome of an earlier install would go unheard.
  if (!_delegate) return Debug::LogError("[quill game] Delegate not set, please call QLSdk.SetDelegate() first.");

  // Copied from the settings at this point; a later change there does not show in `Environment`
  // until `Install` runs again.
  Environment = QLSettings::Instance().environment;
  Debug::LogFormat("Environment: {0}", Environment);
  kBridge.Call("install", "");
}

void QLSdk::setConfigEndPointBackUp(const std::string& backUp) {
  if (IsGiven(backUp, "setConfigEndPointBackUp backUp is null")) kBridge.Call("setConfigEndPointBackUp", backUp);
}

// Only the name is required; empty parameters are passed on as they are. The channels travel as
// one integer: with the flags of `QLDataChannelType`, BI and RUM together are 4 | 8 = 12.
void QLSdk::TraceData(const std::string& eventName, const std::string& paramJson, int switchDataChannel) {
  if (IsGiven(eventName, "TraceData eventName is null"))
    kBridge.Call("traceData", eventName, paramJson, switchDataChannel);
}

void QLSdk::LogUserLogin(const std::string& uid) {
  if (IsGiven(uid, "LogUserLogin uid is null")) kBridge.Call("logUserLogin", uid);
}

void QLSdk::LogNewUser(const std::string& uid) {
  if (IsGiven(uid, "LogNewUser uid is null")) kBridge.Call("logNewUser", uid);
}

// Sends the fields one by one, so their order here is part of the agreement with the bridge
// method. Nothing is checked for being empty.
void QLSdk::LogUserInfoUpdate(const QLUserInfo& user) {
  kBridge.Call("logUserInfoUpdate", user.serverId, user.userId, user.userName, user.userLevel, user.userVipLevel,
               user.isPaidUser);
}

void QLSdk::LogPayment(const std::string& productId, const std::string& orderNote, const std::string& purchaseData) {
  kBridge.Call("logPayment", productId, orderNote, purchaseData);
}

// The answer comes later, as `OnQueryDeviceLevelSuccess` or `OnQueryDeviceLevelFail` in `Receive`.
void QLSdk::QueryDeviceLevel(const std::string& gameName) {
  kBridge.Call("quaryDeviceLevel", DeviceAPIClient::DescribeDevice("gameName", gameName));
}

bool QLSdk::IsNotificationStatus() {
  return QLSdkUtils::IsNotificationStatus();
}
void QLSdk::ShowNotificationSettings() {
  QLSdkUtils::ShowNotificationSettings();
}
void QLSdk::RequestInAppNotificationAuthorization() {
  QLSdkUtils::RequestInAppNotificationAuthorization();
}

void QLSdk::Receive(const std::string& callback, const std::string& message) {
  // Logged before the delegate check, so a push message that arrives too early still leaves a
  // trace.
  if (IsLoggedOnArrival(callback)) Debug::LogWarning("quill game Sdk " + callback + " = " + message);
  if (!_delegate) return;

  if (callback == "OnSdkInstallSuccess") return _delegate->OnSdkInstallSuccess(message);
  if (callback == "OnSdkInstallError") return _delegate->OnSdkInstallError(QLError::Parse(message));
  if (callback == "OnSdkPushNotificationClickBack") return _delegate->OnPushNotificationClickBack(message);
  if (callback == "OnNotificationAuthorizationStatus") return _delegate->OnNotificationAuthorizationStatus(message);
  if (callback == "OnSdkReceiveMarketingMessage") return _delegate->OnReceiveMarketingMessage(message);
  if (callback == "OnSdkRequestPermissionResult") return _delegate->OnRequestPermissionResult(ReadPermissions(message));
  if (callback == "OnQueryDeviceLevelSuccess") return _delegate->OnQueryDeviceLevelSuccess(message);
  if (callback == "OnQueryDeviceLevelFail") return _delegate->OnQueryDeviceLevelFail();

  if (callback == "OnSdkReceiveNotificationMessage") {
    const SdkJson json = ParseMessage(message);
    // `appState` is a number and any value but 0 counts as foreground: 1 gives true, 0 gives
    // false.
    _delegate->OnReceiveNotificationMessage(TextOf(json, "channel"), IntegerOf(json, "appState") != 0,
                                            TextOf(json, "message"));
  } else if (callback == "OnSdkPushRegisterReadyMessage") {
    const SdkJson json = ParseMessage(message);
    // Here the flag must be a real JSON boolean: `get<bool>` throws on 1 or 0, and `at` throws
    // when the key is missing.
    _delegate->OnSdkPushRegisterReadyMessage(json.at("isRegister").get<bool>(), TextOf(json, "pushToken"));
  }
}

// The bridge returns the status directly. The result is just logged, and `Install` does not depend
// on it.
void QLSdk::OnStart() {
  const auto status = BridgeClass("AppServices").Call<std::string>(NativeBridge::kCheckDependencies);
  if (status != NativeBridge::kAvailable) return Debug::LogError("The app services are not available: " + status);
  Debug::Log("App services: " + status);
}

void QLSdk::OnCreate() {
  GetNode().KeepAcrossScenes();
  // The override replaces the facade's version, which records the first instance. Without this
  // call `Instance` would stay empty and `SetDelegate` would have no node whose name it could
  // send.
  QLFacade::OnCreate();

  // The modules share this node, so they live as long as it does and their `SetDelegate` calls
  // send the same host object name.
  GetNode().AddComponent<QLSdkUtils>();
  GetNode().AddComponent<QLPayment>();
  GetNode().AddComponent<QLFacebook>();
  GetNode().AddComponent<QLNaver>();
}

}  // namespace Tessel
