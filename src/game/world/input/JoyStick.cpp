/*
 * Tracks a finger for two controls: a drawn stick that pushes GameInput, and an undrawn helper
 * that reports which way a finger moves. Both pick their finger through ChooseTouch and keep its
 * id, with -1 for none. The stick's OnFrame finds the direction, then DoSyncPadPosition derives
 * tilt, force and the drawn place. It must run after GameInput's sample, which would wipe the
 * push.
 */
#include "game/world/input/JoyStick.h"

#include <fmt/core.h>
#include <cmath>

#include "engine/assets/BuiltinResources.h"
#include "engine/device/Input.h"
#include "engine/device/Screen.h"
#include "engine/render/Painter.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "game/world/input/GameInput.h"

namespace Tessel {

namespace {

// Shares of the screen.
constexpr float kStickDeadZone = 0.005f;
constexpr float kTouchDeadZone = 0.01f;
constexpr float kHalfStickShare = 0.04f;
const Vec2 kTouchRegionHalf(0.4f, 0.45f);

constexpr float kPadPerStick = 2.5f;
constexpr float kPadMargin = 1.5f;
constexpr float kStickInset = 1.15f;
constexpr int kHoldTime = 200;

// The tracked finger, or else the first inside the region.
const Touch* ChooseTouch(int trackedId, Vec2 centre, Vec2 half) {
  const Touch* inside = nullptr;
  for (const Touch& touch : Input::Touches()) {
    if (touch.IsOver()) continue;
    // The tracked finger wins even outside the region, so it may slide off the pad. The search
    // goes on past a first hit because the tracked finger may come later in the list.
    if (touch.fingerId == trackedId) return &touch;

    const Vec2 distance = glm::abs(touch.position - centre);
    if (!inside && distance.x < half.x && distance.y < half.y) inside = &touch;
  }
  return inside;
}

bool Exceeds(Vec2 move, float screenShare) {
  const Vec2 limit = Screen::Size() * screenShare;
  return std::abs(move.x) > limit.x || std::abs(move.y) > limit.y;
}

float DirectionOf(Vec2 way) {
  return std::atan2(way.y, way.x);
}

}  // namespace

// On a screen 1000 pixels wide the half stick is 40, the half pad 100 and the pad's centre (150,
// 150). Each value builds on the one before, so the members must stay declared in this order.
JoyStick::JoyStick(const std::string& stickTexture, const std::string& padTexture)
    : _stickTexture(BuiltinResources::Load<Texture>(stickTexture)),
      _padTexture(BuiltinResources::Load<Texture>(padTexture)),
      _halfStickSize(kHalfStickShare * Screen::Size().x),
      _halfPadSize(kPadPerStick * _halfStickSize),
      _padCenter(kPadMargin * _halfPadSize) {
  ReleaseTouch();
  Rendering::Overlay().Add({this, &JoyStick::Draw});
}

void JoyStick::ReleaseTouch() {
  _fingerTouchId = -1;
  _stickCenter = _padCenter;
  _stressDirection = _stressForce = 0;
  _resetStamp = 0;
}

void JoyStick::OnFrame(int64_t time, int /*delta*/) {
  const Touch* touch = ChooseTouch(_fingerTouchId, _padCenter, Vec2(_halfPadSize));
  _fingerTouchId = touch ? touch->fingerId : -1;
  // Renewed on each frame under a finger, so the stick stays tilted for 200 ms after it lifts.
  if (touch) _resetStamp = time + kHoldTime;
  if (touch && Exceeds(touch->position - _stickCenter, kStickDeadZone)) {
    _stressDirection = DirectionOf(touch->position - _padCenter);
    _stickCenter = touch->position;
    _stickNeedRefresh = true;
  }
  DoSyncPadPosition(time);
}

void JoyStick::StressStick(int64_t time, float direction) {
  _stressForce = 1;
  // Under a finger only the force changes; the direction stays the finger's.
  if (FingerTouching()) return;

  _resetStamp = time + kHoldTime;
  _stressDirection = direction;
  _stickNeedRefresh = true;
}

void JoyStick::DoSyncPadPosition(int64_t time) {
  if (std::exchange(_stickNeedRefresh, false)) {
    const float reach = _halfPadSize - kStickInset * _halfStickSize;
    // For a half pad of 100 and a half stick of 40, reach is 100 - 46 = 54. A finger 27 from the
    // centre gives tilt 0.5 and force 0.25, and one 80 away is held to tilt 1.
    const float tilt = FingerTouching() ? std::min(glm::distance(_stickCenter, _padCenter) / reach, 1.0f) : 1;
    _stickCenter = _padCenter + reach * tilt * Vec2(std::cos(_stressDirection), std::sin(_stressDirection));
    _stressForce = tilt * tilt;
  }
  // Repeated even while the finger rests, because GameInput drops the push at its next sample. A
  // key's tilt is drawn but not passed on.
  if (FingerTouching()) return GameInput::TouchStress(_stressDirection, _stressForce);
  if (time >= _resetStamp) ReleaseTouch();
}

void JoyStick::Draw(Painter& painter) {
  if (!_padVisible || !_padTexture || !_stickTexture) return;

  const Color tint = Color::Grey().WithAlpha(0.5f);
  painter.DrawTexture(Rect::FromCorners(_padCenter - _halfPadSize, _padCenter + _halfPadSize), *_padTexture, tint);
  painter.DrawTexture(Rect::FromCorners(_stickCenter - _halfStickSize, _stickCenter + _halfStickSize), *_stickTexture,
                      tint);
}

std::string JoyStick::StatusText() const {
  return fmt::format("tcount={},fId={}\r\ndirection={:.2f},force={:.2f}\r\npadx={:.2f},pady={:.2f}",
                     Input::TouchCount(), _fingerTouchId, _stressDirection, _stressForce, _stickCenter.x,
                     _stickCenter.y);
}

void TouchHelper::OnFrame(int64_t /*time*/, int /*delta*/) {
  if (Input::TouchCount() == 0) return ReleaseTouch();

  // The half size doubles as the centre, so the region starts at the origin and spans 80% of the
  // width and 90% of the height.
  const Vec2 half = Screen::Size() * kTouchRegionHalf;
  const Touch* touch = ChooseTouch(_fingerTouchId, half, half);
  if (!touch) return;

  if (std::exchange(_fingerTouchId, touch->fingerId) < 0) {
    _touchCenter = touch->position;
    return;
  }
  _stressed = Exceeds(touch->position - _touchCenter, kTouchDeadZone);
  _stressDirection = _stressed ? DirectionOf(touch->position - _touchCenter) : 0;
  // Moving the centre along makes the direction that of the latest movement. With a limit of 10,
  // moves of 6 and 6 are reported once, on the second.
  if (_stressed) _touchCenter = touch->position;
}

}  // namespace Tessel
