/*
 * Samples the pad's axes in CatchInputStatus and turns them into a touch push, the same state that
 * an on-screen stick fills through TouchStress. The sample clears or replaces the last push, so a
 * stick has to report after it in the frame. Buttons and the pointer are read from the device at
 * the moment of the call.
 */
#include "game/world/input/GameInput.h"

#include <cmath>

#include "engine/device/Input.h"
#include "game/framework/core/VirtualTime.h"

namespace Tessel {
namespace {

constexpr float kDeadZone = 0.1f;

}  // namespace

void GameInput::CatchInputStatus() {
  _axis = Input::Axes();
  // Keeps the force at 1 or less: axes at (1, 1) have length 1.41 and become about (0.71, 0.71).
  if (glm::length(_axis) > 1) _axis = Normalized(_axis);

  const float force = glm::length(_axis);
  if (force > kDeadZone) return TouchStress(std::atan2(_axis.y, _axis.x), force);

  _vTouchStatus = false;
  _touchDirection = 0;
  _touchStressForce = 0;
}

bool GameInput::GetKey(Key keyCode) {
  return Input::IsHeld(keyCode);
}

bool GameInput::GetExtKey(ExtKeyCode extKeyCode) {
  switch (extKeyCode) {
    // Each arrow tests its own axis, so axes at (0.08, 0.08) press no arrow although their length
    // of 0.11 counts as a push.
    case ExtKeyCode::LeftArrow: return _axis.x < -kDeadZone;
    case ExtKeyCode::RightArrow: return _axis.x > kDeadZone;
    case ExtKeyCode::UpArrow: return _axis.y > kDeadZone;
    case ExtKeyCode::DownArrow: return _axis.y < -kDeadZone;
    case ExtKeyCode::Primary: return GetKey(Key::Pad0);
    case ExtKeyCode::Enter: return GetKey(Key::Pad1);
    case ExtKeyCode::Start: return GetKey(Key::Pad2);
    case ExtKeyCode::Menu: return GetKey(Key::Pad3);
    case ExtKeyCode::Cancel: return GetKey(Key::Pad4);
  }
  return false;
}

bool GameInput::anyKey() {
  return Input::AnyKeyHeld() || _vTouchStatus;
}

float GameInput::MousePointX() {
  return Input::PointerPosition().x;
}

float GameInput::MousePointY() {
  return Input::PointerPosition().y;
}

void GameInput::TouchStress(float direction, float stressFroce) {
  _vTouchStatus = true;
  _touchDirection = direction;
  _touchStressForce = stressFroce;
}

void KeyStatus::Press() {
  if (Pressed) return;

  Pressed = true;
  Stamp = VirtualTime::CurTime;
}

void KeyStatus::Reset() {
  if (Pressed) *this = {};
}

}  // namespace Tessel
