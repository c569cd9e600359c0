/*
 * Holds one KeyStatus per VirtualKey in an array and serves the key queries from it. Touch
 * direction and force are not held here but passed through to GameInput's static state, so two
 * controllers see the same values. The reset helpers clear runs of the array, which ties them to
 * the order of the enum.
 */
#pragma once

#include <array>

#include "game/world/input/IInputController.h"
#include "game/world/input/JoyStick.h"

namespace Tessel {

// Maps the keyboard, the mouse, the game pad and an on-screen stick onto the virtual keys.
class BaseInputController : public IInputController {
 public:
  void CheckInputState(int64_t time, int delta) override;
  void ChangeKeyStatus(Key keyCode, bool pressed) override;

  // The keyboard's keys, and the skills and weapons too.
  void ResetKeys();
  // The two ends stand for all eight skills and weapons, so these enumerators must stay adjacent.
  void ResetVirtualKeys() { ResetRange(VirtualKey::Skill1, VirtualKey::Weapon4); }
  void ResetMouse() { ResetRange(VirtualKey::MouseLeft, VirtualKey::MouseRight); }
  void ResetTouch() { Set(VirtualKey::Touch, false); }

  // Count is no key: at() throws std::out_of_range for it.
  const KeyStatus& Status(VirtualKey key) const override { return _keys.at(static_cast<size_t>(key)); }
  bool AnyKey() const { return GameInput::anyKey() || _anyKey; }

  Ref<IJoyStick> GetJoyStick() const override { return _joyStick; }
  void SetJoyStick(Ref<IJoyStick> joyStick) override { _joyStick = std::move(joyStick); }
  float TouchStressDirection() const override { return GameInput::TouchStressDirection(); }
  float TouchStressForce() const override { return GameInput::TouchStressForce(); }
  // The force goes into shared static state and lasts until the next sample or stick push
  // overwrites it.
  void SetTouchStressForce(float force) override { GameInput::SetTouchStressForce(force); }

  Vec4 LookAt() const override { return _lookAt; }
  Vec3 AimPoint() const override { return _aimPoint; }
  float MouseX() const override { return _mousePosition.x; }
  float MouseY() const override { return _mousePosition.y; }

 protected:
  // For a controller that aims.
  Vec4 _lookAt;
  Vec3 _aimPoint;

 private:
  void ReadKeyboard();
  void ReadMouse();
  void Set(VirtualKey key, bool pressed);
  void ResetRange(VirtualKey first, VirtualKey last);

  std::array<KeyStatus, static_cast<size_t>(VirtualKey::Count)> _keys;
  Ref<IJoyStick> _joyStick;
  Vec2 _mousePosition;
  bool _anyKey = false;
};

}  // namespace Tessel
