/*
 * Takes an account name and starts the login with it. A press cleans the text, and only a name
 * that is unchanged by the cleaning and not empty goes on to LogIn, which prepares the loading
 * progress, swaps this panel for the loading one, stores the name and broadcasts the login event.
 * The background picture loads on its own and may arrive before or after the panel is shown.
 */
#include "game/net/account/LoginPanelLogic.h"

#include "engine/device/Preferences.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UiTweens.h"
#include "game/boot/screens/LoadingInfo.h"
#include "game/boot/screens/LoadingPicItemLogic.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/net/login/PlayerModule.h"
#include "game/net/platform/PlatformLocal.h"
#include "game/ui/UICollection.h"
#include "game/ui/widgets/MyButton.h"

namespace Tessel {
namespace {

const PanelRegistration<LoginPanelLogic> kRegistration(UIPanel::Login);

constexpr float kFlashSeconds = 0.1f;
constexpr int kFlashCount = 4;
constexpr float kMapShare = 0.3f;
constexpr float kSlowLoadStep = 0.001f;

bool IsAsciiLetterOrDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

std::string LoginPanelLogic::HandlerTagVaild(std::string text) {
  // Bytes of multi-byte UTF-8 characters lie outside the three ranges and go too: "Ann_1é" becomes
  // "Ann1".
  std::erase_if(text, [](char c) { return !IsAsciiLetterOrDigit(c); });
  return text;
}

void LoginPanelLogic::OnInit() {
  Bind(_accountField, "InputField");
  Bind(_loginBtn, "LoginBtn");
  BindButton("LoginBtn", {this, &LoginPanelLogic::OnLoginClick});

  LoadingPicItemLogic::Create(*GetUIGameObject("loadingPicItemRoot"), {this, &LoginPanelLogic::OnLoadOver});
}

void LoginPanelLogic::OnLoadOver(Ref<LoadingPicItemLogic> picture) {
  _picLogic = std::move(picture);
  // When the picture arrives before the panel is visible, OnShow shows it instead.
  if (_picLogic && Visible()) ShowPicture();
}

void LoginPanelLogic::OnShow() {
  // The stored value works in reverse: 0 turns the sound on.
  _loginBtn->SetOpenSound(Preferences::GetInt("Sound") == 0);
  _accountField->SetText(Preferences::GetString(PlatformLocal::kUserNameKey));
  if (_picLogic) ShowPicture();
}

void LoginPanelLogic::OnHide() {
  if (_picLogic) _picLogic->OnHide();
}

void LoginPanelLogic::ShowPicture() {
  _picLogic->OnShow();
  _picLogic->RefreshUI(/*lockOne=*/true);
}

// A name that had to be cleaned is shown first, and sent by the next press.
void LoginPanelLogic::OnLoginClick() {
  const std::string name = HandlerTagVaild(_accountField->GetText());
  if (name != _accountField->GetText()) {
    _accountField->SetText(name);
  } else if (name.empty()) {
    FlashPlaceholder();
  } else {
    LogIn(name);
  }
}

void LoginPanelLogic::FlashPlaceholder() {
  const Handle<Graphic> placeholder = _accountField->Placeholder();
  // A field without a placeholder gives no hint on an empty name.
  if (!placeholder) return;

  // Four loops of 0.1 seconds with the black tint take 0.4 seconds; the last tint ends on white.
  UiTweens::Tint(*placeholder, Color(0, 0, 0, 1), kFlashSeconds).SetLoops(kFlashCount).OnComplete(Action([placeholder] {
    UiTweens::Tint(*placeholder, Color(1, 1, 1, 1), kFlashSeconds);
  }));
}

void LoginPanelLogic::LogIn(const std::string& name) {
  UIDataModule& uiModule = GameManager::GetUIDataModule();
  for (const LoadingState step : {LoadingState::Config, LoadingState::NeedRes, LoadingState::DownLoadRes}) {
    uiModule.ResetLoadingInfo(step, 0, /*clearProgress=*/true);
  }
  uiModule.ResetLoadingInfo(LoadingState::Map, kMapShare, /*clearProgress=*/true);
  uiModule.LoadStepPerFrame = kSlowLoadStep;
  uiModule.UpdateState(LoadingState::Map, 1);

  CloseSelf(/*anim=*/false);
  UIManager().OpenUI(UIPanel::Loading, /*anim=*/false);
  // The name is set before the event, so that its listeners can already find it in the player
  // module.
  GameManager::GetPlayerModule().SetName(name);
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_USER_LOGIN_State);
}

}  // namespace Tessel
