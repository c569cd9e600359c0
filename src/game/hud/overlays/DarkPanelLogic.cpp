/*
 * Plays a timed blackout of 1300 ms driven by three countdowns that `OnShow` sets and the frame
 * update runs down. The scene's sound is muted from show to hide.
 */
#include "game/hud/overlays/DarkPanelLogic.h"

#include "engine/ui/Image.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/role/RoleModule.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

const PanelRegistration<DarkPanelLogic> kRegistration(UIPanel::Dark);

constexpr float kCloseAfterMs = 1300;
constexpr float kDarkAfterMs = 400;
constexpr float kFadeOutAllowedAfterMs = 800;
constexpr float kFadeMs = 200;

void MuteScene(bool mute) {
  // If the player has turned the sound off, neither call touches the scene, so hiding the panel
  // does not bring the sound back.
  if (!GameManager::GetRoleModule().IsCloseSound()) GameManager::GetSceneModule().SetSceneSoundMute(mute);
}

}  // namespace

void DarkPanelLogic::OnInit() {
  _backImg = _rootObj->GetComponent<Image>();
}

void DarkPanelLogic::OnShow() {
  _delayClose = kCloseAfterMs;
  _delayFade1 = kDarkAfterMs;
  _delayFade2 = kFadeOutAllowedAfterMs;
  SetDarkness(0);
  _rootObj->SetAsLastSibling();

  MuteScene(true);
  GameManager::PlaySoundByEnum(SoundID::Dark_show);
}

void DarkPanelLogic::OnHide() {
  MuteScene(false);
}

void DarkPanelLogic::OnFrameUpdate(int64_t /*time*/, int delta) {
  if (_delayFade2 > 0) {
    _delayFade2 -= delta;
  } else {
    // From 800 ms on the time left decides the alpha. With 500 ms left, 2.5 is clamped to 1; the
    // fade starts at 200 ms left and reaches 0 at closing.
    SetDarkness(_delayClose / kFadeMs);
  }

  if (_delayFade1 > 0) {
    _delayFade1 -= delta;
    // Clear for the first 200 ms, since the value is below 0 there, then rising to 1 at 400 ms.
    SetDarkness(1 - _delayFade1 / kFadeMs);
  } else {
    GameManager::GetUIDataModule().DarkPanelReady = true;
  }

  // Keeps `CloseSelf` from being called again by later frame updates.
  if (_delayClose <= 0) return;
  _delayClose -= delta;
  if (_delayClose <= 0) CloseSelf(/*anim=*/false);
}

void DarkPanelLogic::SetDarkness(float alpha) {
  _backImg->SetAlpha(Clamp(alpha, 0.0f, 1.0f));
}

}  // namespace Tessel
