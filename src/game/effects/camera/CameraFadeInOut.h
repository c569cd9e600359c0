#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class Painter;
}  // namespace engine

namespace Tessel {

// A black veil over the whole screen. After a fade out it stays until it is disabled.
class CameraFadeInOut : public Component {
 public:
  // Called once the fade has ended.
  using CameraFadeInOutCallBack = Action;

  void InnerFadeInCamera(CameraFadeInOutCallBack callback) { Begin(State::FadingIn, /*alpha=*/1, std::move(callback)); }
  void InnerFadeOutCamera(CameraFadeInOutCallBack callback) {
    Begin(State::FadingOut, /*alpha=*/0, std::move(callback));
  }
  void DisableCameraInOut() { SetEnabled(false); }
  // Ends the fade where it is, and calls back.
  void Clear();

 private:
  enum class State { Idle, FadingOut, FadingIn };

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;
  void Begin(State state, float alpha, CameraFadeInOutCallBack callback);
  void Paint(Painter& painter);

  State mFadeInOutCamera = State::Idle;
  Color mFadeColor = Color::Clear();
  CameraFadeInOutCallBack mCallBack;
};

}  // namespace Tessel
