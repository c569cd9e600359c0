#pragma once

#include <array>

#include "engine/device/Key.h"
#include "game/world/input/GameInput.h"
#include "game/world/input/JoyStick.h"

namespace Tessel {

enum class VirtualKey {
  Left,
  Right,
  Up,
  Down,
  Enter,
  Space,
  R,
  C,
  E,
  F11,
  F12,
  Skill1,
  Skill2,
  Skill3,
  Skill4,
  Weapon1,
  Weapon2,
  Weapon3,
  Weapon4,
  Common,
  MouseLeft,
  MouseRight,
  Touch,
  Count
};

// Maps the keyboard, the mouse, the game pad and an on-screen stick onto one set of virtual keys.
class BaseInputController {
 public:
  // Once a frame.
  void CheckInputState(int time, int delta);
  // Presses or releases a key from outside.
  void ChangeKeyStatus(Key keyCode, bool pressed);
  void ResetKeys();

  const KeyStatus& Status(VirtualKey key) const { return _keys.at(static_cast<size_t>(key)); }
  bool AnyKey() const { return GameInput::anyKey() || _anyKey; }
  float MouseX() const { return _mousePosition.x; }
  float MouseY() const { return _mousePosition.y; }
  void SetJoyStick(Ref<JoyStick> joyStick) { _joyStick = std::move(joyStick); }

  bool MouseActive = true;
  bool KeyboardActive = true;

 private:
  void Set(VirtualKey key, bool pressed);
  void ResetRange(VirtualKey first, VirtualKey last);

  std::array<KeyStatus, static_cast<size_t>(VirtualKey::Count)> _keys;
  Ref<JoyStick> _joyStick;
  Vec2 _mousePosition;
  bool _anyKey = false;
};

}  // namespace Tessel
