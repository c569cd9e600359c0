/*
 * Carries out the account actions of the panels: closing them, logging out, and binding or
 * changing the account through LarkSdkManager. A successful bind only clears the guest flag and
 * broadcasts that, while a change goes through a short timer to the login stage and a new guest
 * login.
 */
#include "game/net/account/AccountManager.h"

#include "game/boot/stages/StageManager.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/XTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/sdk/LarkSdkManager.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

constexpr float kChangeDelaySeconds = 0.5f;

}  // namespace

void AccountManager::UpdateExpressAccount(bool isExpress) {
  _isExpressAccount = isExpress;
  // Sent after the flag is stored, because AccountPanelLogic answers the event by reading
  // IsExpressAccount.
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_UPDATE_ACCOUNT_STATE);
}

void AccountManager::Open() {
  UICollection::GetIns().OpenUI(UIPanel::Account, /*anim=*/true);
}

void AccountManager::Close() {
  UICollection::GetIns().CloseUI(UIPanel::Account, /*anim=*/false);
}

void AccountManager::CloseAll() {
  Close();
  UICollection::GetIns().CloseUI(UIPanel::Setting, /*anim=*/false);
}

void AccountManager::LogoutHandler(Action callback) {
  CloseAll();
  LarkSdkManager::GetIns().Logout(std::move(callback));
}

void AccountManager::BindOrLoginFB() {
  CloseAll();
  LarkSdkManager::GetIns().BindOrLoginFB({this, &AccountManager::BindOrLoginSuccess});
}

void AccountManager::BindOrLoginSuccess(bool isBind) {
  if (isBind) {
    UpdateExpressAccount(false);
  } else {
    ForceLoginWithExpress();
  }
}

void AccountManager::ForceLoginWithExpress() {
  // One tick after 0.5 seconds, so the caller returns before the stage changes.
  XTime::Instance()->AddTimer(kChangeDelaySeconds, /*ticks=*/1,
                              Action{this, &AccountManager::ForceLoginWithExpressHandler});
}

// With the flag set, the login stage waits for the new account.
void AccountManager::ForceLoginWithExpressHandler() {
  // Set before EnterStage, so that the stage finds it on entry.
  GameManager::GetUIDataModule().IsChangingAccount = true;
  TesselGame::GetStageManager().EnterStage(StageConst::STAGE_LOGIN);
  LarkSdkManager::GetIns().ForceLoginWithExpress();
}

}  // namespace Tessel
