/*
 * Shows the account panel with one of two buttons, chosen by the guest flag in AccountManager.
 * Signing in and closing go straight to that manager; logging out comes back here through a
 * callback, which then starts a new guest login. The panel keeps no copy of the flag and reads it
 * again at each update.
 */
#include "game/net/account/AccountPanelLogic.h"

#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/framework/core/GameEvents.h"
#include "game/net/account/AccountManager.h"
#include "game/staticdata/Localization.h"

namespace Tessel {
namespace {

const PanelRegistration<AccountPanelLogic> kRegistration(UIPanel::Account);

constexpr int kTitleText = 1340;
constexpr int kSignInText = 1342;
constexpr int kLogoutText = 1343;

}  // namespace

void AccountPanelLogic::OnInit() {
  Bind(_panelRoot, "PanelRoot");
  Bind(_titleTxt, "TitleTxt");
  Bind(_logoutTxt, "LogoutBtn/Text");
  Bind(_signInTxt, "SignInBtn/Text");

  AccountManager* accounts = &AccountManager::Instance();
  BindButton("BackBtn", {accounts, &AccountManager::Close});
  BindButton("CloseBtn", {accounts, &AccountManager::Close});
  _signInBtn = BindButton("SignInBtn", {accounts, &AccountManager::BindOrLoginFB});
  _logoutBtn = BindButton("LogoutBtn", {this, &AccountPanelLogic::OnLogoutClick});
}

void AccountPanelLogic::OnShow() {
  RefreshWhileShown({GameEvents::EVENT_UPDATE_ACCOUNT_STATE}, {this, &AccountPanelLogic::UpdateAccountState});
  _titleTxt->SetText(Localization::Get(kTitleText));
  _logoutTxt->SetText(Localization::Get(kLogoutText));
  _signInTxt->SetText(Localization::Get(kSignInText));
  // The event tells only of later changes, so the present state is applied once by hand.
  UpdateAccountState();

  // The parents are the two buttons; they are laid out after their labels and visibility are set.
  Layout::RebuildNow(*_logoutTxt->GetNode().Parent());
  Layout::RebuildNow(*_signInTxt->GetNode().Parent());
}

void AccountPanelLogic::UpdateAccountState() {
  const bool isGuest = AccountManager::Instance().IsExpressAccount();
  _logoutBtn->GetNode().SetActive(!isGuest);
  _signInBtn->GetNode().SetActive(isGuest);
}

void AccountPanelLogic::OnLogoutClick() {
  AccountManager::Instance().LogoutHandler({this, &AccountPanelLogic::LogoutCallback});
}

void AccountPanelLogic::LogoutCallback() {
  UpdateAccountState();
  // Waits for the logout's callback, so that the guest login does not overtake it.
  AccountManager::Instance().ForceLoginWithExpress();
}

}  // namespace Tessel
