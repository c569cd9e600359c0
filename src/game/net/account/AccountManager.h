#pragma once

#include "game/Prelude.h"
#include "game/framework/containers/XSingleton.h"

namespace Tessel {

// Binds a guest account to a social one, or changes the account. A change ends in the login stage.
class AccountManager : public XSingleton<AccountManager> {
 public:
  // The account is a guest's.
  bool IsExpressAccount() const { return _isExpressAccount; }
  // Sends EVENT_UPDATE_ACCOUNT_STATE.
  void UpdateExpressAccount(bool isExpress);

  // The account panel. CloseAll closes the settings behind it too.
  void Open();
  void Close();
  void CloseAll();

  void LogoutHandler(Action callback);
  void BindOrLoginFB();
  // Leaves the world after a moment and signs in as a guest.
  void ForceLoginWithExpress();

 private:
  void BindOrLoginSuccess(bool isBind);
  void ForceLoginWithExpressHandler();

  bool _isExpressAccount = false;
};

}  // namespace Tessel
