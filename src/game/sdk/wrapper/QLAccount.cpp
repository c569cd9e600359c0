#include "game/sdk/wrapper/QLAccount.h"

#include <map>
#include <nlohmann/json.hpp>

#include "game/sdk/wrapper/SdkJson.h"

namespace Tessel {
namespace {

const std::map<std::string, std::string_view> kArrivalLogs = {
    {"OnAccountLoginSuccess", "[larksdk] Account Login Success: {0}."},
    {"OnAccountLoginError", "[larksdk] Account Login Error: {0}."},
    {"OnAccountResetPasswordSuccess", "[larksdk] Account Reset password Success: {0}."},
    {"OnAccountResetPasswordError", "[larksdk] Account Reset Password Error: {0}."},
    {"OnAccountLogout", "[larksdk] Account Logout: {0}."},
    {"OnAccountBindAccountSuccess", "[larksdk] Bind Account Success: {0}."},
    {"OnAccountBindAccountError", "[larksdk] Bind Account Error: {0}."},
    {"onBindOrLoginSuccess", "[larksdk] Bind Account Success: {0}."},
    {"onBindOrLoginError", "[larksdk] Bind Account Error: {0}."},
    {"OnAccountCloseUserCenter", "[larksdk] On Close User Center: {0}."},
    {"OnAccountGetBindInfoSucess", "[larksdk] On Get Bind Info Sucess: {0}."},
    {"OnAccountGetBindInfoError", "[larksdk] On Get Bind Info error: {0}."},
    {"OnAccountGetAvailableAccountTypesSuccess", "[larksdk] Got account types: {0}."},
    {"OnAccountGetAvailableAccountTypesError", "[larksdk] Failed to get account types: {0}."},
};

// A message that cannot be taken apart is left out whole.
std::string WithoutSecrets(const std::string& message) {
  SdkJson json = SdkJson::parse(message, nullptr, /*allow_exceptions=*/false);
  if (!json.is_object()) return "(unreadable)";

  json.erase("session_key");
  json.erase("sns_access_token");
  if (json.contains("session")) json["session"] = json["session"].is_string() ? WithoutSecrets(json["session"]) : "";
  return WriteMessage(json);
}

void LogArrival(const std::string& callback, const std::string& message) {
  if (callback == "OnAccountBindOrLoginWithAgainConfirm") {
    return Debug::LogErrorFormat("[larksdk] OnAccountBindOrLoginWithAgainConfirm: {0}.", message);
  }
  if (!kArrivalLogs.contains(callback)) return;

  const bool holdsSession = callback == "OnAccountLoginSuccess" || callback == "OnAccountBindAccountSuccess" ||
                            callback == "onBindOrLoginSuccess";
  Debug::LogFormat(kArrivalLogs.at(callback), holdsSession ? WithoutSecrets(message) : message);
}

std::vector<QLSocialInfo> ReadSocialDetail(const SdkJson& detail) {
  std::vector<QLSocialInfo> accounts;
  if (!detail.is_array()) return accounts;

  for (const SdkJson& element : detail) {
    for (const auto& entry : element.items()) {
      accounts.push_back({QLAccountTypeUtils::Parse(entry.key()), OptionalTextOf(entry.value(), "social_id"),
                          OptionalTextOf(entry.value(), "nick_name")});
    }
  }
  return accounts;
}

}  // namespace

void QLAccount::LoginWithEmail(const std::string& email, const std::string& password) {
  kBridge.Call("loginWithEmail", email, password);
}

void QLAccount::RegisterWithEmail(const std::string& email, const std::string& password) {
  kBridge.Call("registerWithEmail", email, password);
}

void QLAccount::BindWithEmail(const std::string& email, const std::string& password) {
  kBridge.Call("bindEmail", email, password);
}

void QLAccount::BindOrLoginWithAgainConfirmLogin(QLAccountType type) {
  kBridge.Call("BindOrLoginWithAgainConfirmLogin", type);
}

void QLAccount::Receive(const std::string& callback, const std::string& message) {
  LogArrival(callback, message);
  if (!_delegate) return;

  if (callback == "OnAccountLoginSuccess") return OnAccountLoginSuccess(message);
  if (callback == "OnAccountLoginError") return _delegate->OnLoginError(QLError::Parse(message));
  if (callback == "OnAccountResetPasswordSuccess") return _delegate->OnResetPasswordSuccess(message);
  if (callback == "OnAccountResetPasswordError") return _delegate->OnResetPasswordError(QLError::Parse(message));
  if (callback == "OnAccountLogout") return _delegate->OnLogout();
  if (callback == "OnAccountBindAccountSuccess") return OnAccountBindAccountSuccess(message);
  if (callback == "OnAccountBindAccountError") return _delegate->OnBindAccountError(QLError::Parse(message));
  if (callback == "OnAccountBindOrLoginWithAgainConfirm") return _delegate->OnBindOrLoginWithAgainConfirm(message);
  if (callback == "onBindOrLoginSuccess") return onBindOrLoginSuccess(message);
  if (callback == "onBindOrLoginError") return _delegate->OnBindOrLoginError(QLError::Parse(message));
  if (callback == "OnAccountCloseUserCenter") return _delegate->OnCloseUserCenter();
  if (callback == "OnAccountGetBindInfoSucess") return OnAccountGetBindInfoSucess(message);
  if (callback == "OnAccountGetBindInfoError") return _delegate->OnGetBindInfoError(QLError::Parse(message));
}

// An unreadable message leaves the earlier session in place.
bool QLAccount::TakeSession(const std::string& message) {
  const Ref<QLSession> session = QLSession::Parse(message);
  if (session) _session = session;
  return static_cast<bool>(session);
}

void QLAccount::OnAccountLoginSuccess(const std::string& message) {
  if (!TakeSession(message)) return _delegate->OnLoginError({});
  _delegate->OnLoginSuccess(*Session());
}

void QLAccount::OnAccountBindAccountSuccess(const std::string& message) {
  if (!TakeSession(message)) return _delegate->OnBindAccountError({});
  _delegate->OnBindAccountSuccess(*Session());
}

void QLAccount::onBindOrLoginSuccess(const std::string& message) {
  SdkJson json = SdkJson::parse(message, nullptr, /*allow_exceptions=*/false);
  const bool isReadable = json.is_object() && json["isbind"].is_boolean() && json["session"].is_string();
  if (!TakeSession(isReadable ? TextOf(json, "session") : "")) return _delegate->OnBindOrLoginError({});
  _delegate->OnBindOrLoginSuccess(json["isbind"], *Session());
}

void QLAccount::OnAccountGetBindInfoSucess(const std::string& message) {
  SdkJson json = ParseMessage(message);
  const std::string email = OptionalTextOf(json, "email");
  if (json.contains("email")) Debug::LogFormat("[larksdk] On Get Bind Info Sucess email: {0}.", email);

  const std::string uid = TextOf(json, "lkid");
  _delegate->OnGetBindInfoSuccess(uid, ReadSocialDetail(json["social_detail"]), email);
}

}  // namespace Tessel
