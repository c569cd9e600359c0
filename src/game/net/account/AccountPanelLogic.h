#pragma once

#include "game/ui/BaseUIPanel.h"

namespace Tessel {

// Offers a guest to sign in, and anyone else to log out.
class AccountPanelLogic : public BaseUIPanel {
 private:
  void OnInit() override;
  void OnShow() override;
  Handle<Node> AnimTran() const override { return _panelRoot; }

  void UpdateAccountState();
  void OnLogoutClick();
  void LogoutCallback();

  Handle<Node> _panelRoot;
  Handle<Text> _titleTxt;
  Handle<Button> _logoutBtn;
  Handle<Text> _logoutTxt;
  Handle<Button> _signInBtn;
  Handle<Text> _signInTxt;
};

}  // namespace Tessel
