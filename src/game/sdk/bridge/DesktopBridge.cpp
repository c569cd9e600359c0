/*
 * Plays the native SDK on a desktop: Perform sends a call to the core, account or store part by
 * its class name, and what is left is answered by method name or written to a log. Results come
 * back in two ways, as the returned value for plain questions and as a named callback for work
 * such as a login. The session in memory and the account type in the preferences are the shared
 * state: the type outlives the run, the session does not.
 */
#include "game/sdk/bridge/DesktopBridge.h"

#include <nlohmann/json.hpp>

#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/device/SystemInfo.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/mapitems/MapItemBase.h"
#include "game/net/connection/UnsavedProgress.h"
#include "game/sdk/SdkErrors.h"
#include "game/sdk/bridge/QLRequest.h"
#include "game/sdk/wrapper/QLSettings.h"
#include "game/sdk/wrapper/SdkJson.h"
#include "game/staticdata/Localization.h"

namespace Tessel {
namespace {

// The type of the account that was logged in last; absent after a logout.
constexpr const char* kRememberedTypeKey = "sdk.accountType";
constexpr int kLinkedText = 340902;

// A phone leaves the game for the other service's sign-in, which the desktop skips; the player is told.
void SayWhatAPhoneWouldAsk(QLAccountType type) {
  // Raises the first letter only, so "abc" becomes "Abc". The text must not be empty, because
  // substr(1) throws on an empty string.
  const std::string word = QLAccountTypeUtils::ToText(type);
  const std::string service = ToUpper(word.substr(0, 1)) + word.substr(1);
  GameManager::ShowHint(Localization::Get(kLinkedText, service));
}

}  // namespace

// The caller gets its return value before the callback comes, so it can finish its own bookkeeping
// first. The strings are taken by value because the task outlives this call.
void DesktopBridge::AnswerLater(std::string callback, std::string message) {
  Spawn(this, AnswerNextFrame(std::move(callback), std::move(message)));
}

void DesktopBridge::AnswerError(std::string callback, int code, std::string extra) {
  AnswerLater(std::move(callback), QLError{.ErrorCode = code, .extra = std::move(extra)}.ToJsonString());
}

Task<> DesktopBridge::AnswerNextFrame(std::string callback, std::string message) {
  co_await NextFrame();
  Answer(callback, message);
}

BridgeValue DesktopBridge::Perform(const BridgeCall& call) {
  if (call.className == "QLSdkWrapper") return PerformCore(call);
  if (call.className == "QLAccountWrapper") return PerformAccount(call);
  if (call.className == "QLGoogleiabWrapper") return _store.Perform(call);

  if (call.method == kCheckDependencies) return std::string(kAvailable);
  if (call.method == "getCountry") return SystemInfo::Country();
  if (call.method == "getAndroidID") return SystemInfo::DeviceId();
  if (call.method == "getGAID") return std::string();
  if (call.method == "isNotificationStatus") return true;

  // The survey counts as submitted at once, with the first argument as the answer, and is still
  // recorded below like other calls.
  if (call.method == "showSurvey") AnswerLater("OnQLSurveySubmitSuccess", call.Text(0));
  Record(call);
  return {};
}

BridgeValue DesktopBridge::PerformCore(const BridgeCall& call) {
  if (call.method == "isSdkInstalled") return _isInstalled;
  if (call.method != "install") {
    Record(call);
    return {};
  }

  // The install succeeds only with an account address in the settings. The flag changes now and
  // the callback comes a frame later, so "isSdkInstalled" may already say true before the success
  // is reported.
  _isInstalled = !QLSettings::Instance().accountUrl.empty();
  if (_isInstalled) {
    AnswerLater("OnSdkInstallSuccess", "desktop");
  } else {
    AnswerError("OnSdkInstallError", static_cast<int>(AccountErrorCode::FailedWrongGameSetting));
  }
  return {};
}

BridgeValue DesktopBridge::PerformAccount(const BridgeCall& call) {
  // Asks the preferences, not the session: after a restart this is true for a remembered account
  // although Session() stays empty until LogIn has finished.
  if (call.method == "isUserLoggedIn") return Preferences::HasKey(kRememberedTypeKey);

  // Read for all the calls below, but only the two bind calls use it.
  const auto type = static_cast<QLAccountType>(call.Integer(0));
  if (call.method == "login") {
    // A login asked for while one is running starts nothing and gets no callback of its own; the
    // running one answers.
    if (!_isLoggingIn) Spawn(this, LogIn());
  } else if (call.method == "logout") {
    LogOut();
  } else if (call.method == "bind" || call.method == "bindOrLogin") {
    Bind(type, /*mayLogIn=*/call.method == "bindOrLogin");
  } else if (call.method == "getBindSocialInfo") {
    ReportBindInfo();
  } else {
    Debug::Log(call.FullName() + " is not available on the desktop");
  }
  return {};
}

// The device has one account, so a remembered login differs from a guest's only in the binding that it recalls.
Task<> DesktopBridge::LogIn() {
  _isLoggingIn = true;
  const QLRequest::SignIn result = co_await QLRequest::SignInAsGuest();
  // Cleared before either outcome is handled, because the store waits for this flag before it
  // judges a refused order.
  _isLoggingIn = false;
  // The account server is the game's own backend, whose save may take nothing more until it starts again: the box of
  // the refused sign-in then offers no try, which could only fail the same way.
  if (result.isUntilRestart) UnsavedProgress::OnNotStored(result.notStoredReason, /*untilRestart=*/true);
  // A failed sign-in leaves the session and the remembered type as they were.
  if (!result.session) co_return AnswerError("OnAccountLoginError", result.errorCode, result.notStoredReason);

  _session = result.session;
  // The sign-in is a guest's, so the type of an earlier binding is known only from the
  // preferences.
  _session->AccountType = static_cast<QLAccountType>(Preferences::GetInt(kRememberedTypeKey));
  // Writing back the value just read matters at a first login: it creates the key that
  // "isUserLoggedIn" looks for.
  Preferences::SetInt(kRememberedTypeKey, static_cast<int>(_session->AccountType));
  Answer("OnAccountLoginSuccess", _session->ToJsonString());
}

// Deleting the key also forgets the binding, so the next login does not recall it.
void DesktopBridge::LogOut() {
  _session = nullptr;
  Preferences::DeleteKey(kRememberedTypeKey);
  AnswerLater("OnAccountLogout");
}

// mayLogIn only chooses the callbacks and the form of the message. Without a session both variants
// fail; neither starts a login.
void DesktopBridge::Bind(QLAccountType type, bool mayLogIn) {
  if (!_session) {
    const char* failure = mayLogIn ? "onBindOrLoginError" : "OnAccountBindAccountError";
    return AnswerError(failure, static_cast<int>(AccountErrorCode::UserNotLoggedIn));
  }

  // The type goes to the session for the answers of this run and to the preferences for LogIn in
  // the next.
  _session->AccountType = type;
  Preferences::SetInt(kRememberedTypeKey, static_cast<int>(type));
  SayWhatAPhoneWouldAsk(type);
  if (!mayLogIn) return AnswerLater("OnAccountBindAccountSuccess", _session->ToJsonString());
  // The session is JSON text inside a JSON message, so the receiver has to parse it a second time.
  AnswerLater("onBindOrLoginSuccess", WriteMessage({{"isbind", true}, {"session", _session->ToJsonString()}}));
}

void DesktopBridge::ReportBindInfo() {
  if (!_session) return AnswerError("OnAccountGetBindInfoError", static_cast<int>(AccountErrorCode::UserNotLoggedIn));

  SdkJson info{{"lkid", _session->Lkid}, {"social_detail", SdkJson::array()}};
  if (_session->AccountType != QLAccountType::LKAccountTypeExpress) {
    // Indexing the empty array and then the null entry creates both on the way. For the Lkid "42"
    // the list gets one object, which holds the type's name and under it {"social_id": "42"}; for
    // an express account it stays empty.
    info["social_detail"][0][QLAccountTypeUtils::ToText(_session->AccountType)]["social_id"] = _session->Lkid;
  }
  AnswerLater("OnAccountGetBindInfoSucess", WriteMessage(info));
}

// The file holds one run, so that it cannot grow without end.
void DesktopBridge::Record(const BridgeCall& call) {
  if (Application::PersistentFolder().empty()) return;

  const std::string path = Application::PersistentFolder() + "/analytics.log";
  // The exchange is true from the second record on, so only the first one of this bridge deletes
  // the old file. The folder check comes earlier, so that a call without a folder does not use up
  // that one deletion.
  if (!std::exchange(_hasRecorded, true)) Files::Delete(path);

  std::string line = call.FullName();
  for (int i = 0; i < Count(call.arguments); ++i) {
    const BridgeValue& argument = call.arguments[i];
    // An argument is written by the type it holds, with a tab before it: the integer 3 and the
    // text "abc" give the call's name, a tab, 3, a tab and abc.
    if (const bool* truth = std::get_if<bool>(&argument)) {
      line += "\t" + ToText(*truth);
    } else {
      line += "\t" + (std::holds_alternative<int64_t>(argument) ? ToText(call.Integer(i)) : call.Text(i));
    }
  }
  Files::Append(path, line + "\n");
}

}  // namespace Tessel
