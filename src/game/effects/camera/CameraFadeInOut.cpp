/*
 * Fades a full-screen texture by moving one alpha value toward 0 or 1, then calls back. Begin
 * enables the component and sets the starting alpha, OnUpdate moves it, and Paint draws it from
 * the overlay while the component is enabled.
 */
#include "game/effects/camera/CameraFadeInOut.h"

#include "engine/device/Screen.h"
#include "engine/render/Painter.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "game/framework/core/VirtualTime.h"

namespace Tessel {
namespace {

const ComponentType<CameraFadeInOut> kType("CameraFadeInOut");

constexpr float kRatePerMillisecond = 0.005f;  // Share of the remaining distance.
constexpr float kCloseEnough = 0.05f;

}  // namespace

void CameraFadeInOut::Begin(State state, float alpha, CameraFadeInOutCallBack callback) {
  SetEnabled(true);
  mFadeColor.a = alpha;
  mFadeInOutCamera = state;
  mCallBack = std::move(callback);
}

void CameraFadeInOut::Clear() {
  // Idle is set before the call, so a state that the callback sets is not overwritten.
  mFadeInOutCamera = State::Idle;
  mCallBack();
}

void CameraFadeInOut::OnEnable() {
  Rendering::Overlay().Add({this, &CameraFadeInOut::Paint});
}

void CameraFadeInOut::OnDisable() {
  Rendering::Overlay().Remove({this, &CameraFadeInOut::Paint});
}

void CameraFadeInOut::OnUpdate() {
  if (mFadeInOutCamera == State::Idle) return;

  const float target = mFadeInOutCamera == State::FadingOut ? 1 : 0;
  // A Delta of 20 closes 0.005 * 20 = 0.1 of the gap, so 1 goes to 0.9, then 0.81. The steps
  // shrink with the gap, so the last 0.05 is jumped.
  mFadeColor.a = Lerp(mFadeColor.a, target, kRatePerMillisecond * static_cast<float>(VirtualTime::Delta));
  if (std::abs(target - mFadeColor.a) >= kCloseEnough) return;

  mFadeColor.a = target;
  Clear();
}

void CameraFadeInOut::Paint(Painter& painter) {
  painter.DrawTexture(Rect::FromCorners({}, Screen::Size()), Texture::White(), mFadeColor);
}

}  // namespace Tessel
