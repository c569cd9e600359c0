#pragma once

#include "game/sdk/wrapper/QLFacade.h"

namespace Tessel {

class QLAccountDelegate {
 public:
  virtual void OnLoginSuccess(const QLSession& session) = 0;
  virtual void OnLoginError(const QLError& error) = 0;
  virtual void OnResetPasswordSuccess(const std::string& lkid) = 0;
  virtual void OnResetPasswordError(const QLError& error) = 0;
  virtual void OnLogout() = 0;
  virtual void OnBindAccountSuccess(const QLSession& session) = 0;
  virtual void OnBindAccountError(const QLError& error) = 0;
  virtual void OnBindOrLoginWithAgainConfirm(const std::string& lkid) = 0;
  virtual void OnBindOrLoginSuccess(bool isBind, const QLSession& session) = 0;
  virtual void OnBindOrLoginError(const QLError& error) = 0;
  virtual void OnCloseUserCenter() {}
  virtual void OnGetBindInfoSuccess(const std::string& uid, const std::vector<QLSocialInfo>& socialDetail,
                                    const std::string& email) = 0;
  virtual void OnGetBindInfoError(const QLError& error) = 0;

 protected:
  ~QLAccountDelegate() = default;
};

// The SDK's accounts: logging in and out, and binding to a social account or an e-mail address.
class QLAccount final : public QLFacade<QLAccount, QLAccountDelegate> {
 public:
  static constexpr BridgeClass kBridge{"QLAccountWrapper"};

  // That of the last login or bind; a logout leaves it in place.
  static Ref<QLSession> Session() { return _session; }

  static bool IsUserLoggedIn() { return _delegate && kBridge.Call<bool>("isUserLoggedIn"); }
  static bool IsSigninAppleAvailable() { return false; }
  static void GetAvailableAccountTypes() { kBridge.Call("getAvailableAccountTypes"); }
  static void Login() { kBridge.Call("login"); }
  static void Login(QLAccountType type) { kBridge.Call("login", type); }
  static void CreateNewExpressAccount() { kBridge.Call("createNewExpressAccount"); }
  static void Logout() { kBridge.Call("logout"); }
  static void ShowUserCenter() { kBridge.Call("showUserCenter"); }

  static void LoginWithEmail(const std::string& email, const std::string& password);
  static void RegisterWithEmail(const std::string& email, const std::string& password);
  static void BindWithEmail(const std::string& email, const std::string& password);
  static void ResetPassword(const std::string& email) { kBridge.Call("resetPassword", email); }

  static void BindAccount() { kBridge.Call("bind"); }
  static void BindAccount(QLAccountType type) { kBridge.Call("bind", type); }
  static void GetBindInfo() { kBridge.Call("getBindSocialInfo"); }
  static void BindOrLogin(QLAccountType type) { kBridge.Call("bindOrLogin", type); }
  static void BindOrLoginWithAgainConfirmLogin(QLAccountType type);
  static void AgainConfirmLogin(bool confirmed) { kBridge.Call("AgainConfirmLogin", confirmed); }

  void Receive(const std::string& callback, const std::string& message) override;

 private:
  static bool TakeSession(const std::string& message);
  static void OnAccountLoginSuccess(const std::string& message);
  static void OnAccountBindAccountSuccess(const std::string& message);
  static void onBindOrLoginSuccess(const std::string& message);
  static void OnAccountGetBindInfoSucess(const std::string& message);

  static inline Ref<QLSession> _session;
};

}  // namespace Tessel
