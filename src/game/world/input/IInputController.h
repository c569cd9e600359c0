/*
 * Names the virtual keys and gives game code one interface to query them, whichever device is
 * behind it. The named getters are shorthand that goes through the virtual Status, so an
 * implementation supplies that one lookup and gets all of them.
 */
#pragma once

#include "engine/device/Key.h"
#include "game/world/input/GameInput.h"

namespace Tessel {

class IJoyStick;

// BaseInputController uses the values as array indices and resets keys by range. Skill1 to Weapon4
// and MouseLeft to MouseRight must therefore stay together, and new keys go before Count, which
// comes to 23 and sizes the array.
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

// One set of virtual keys, whatever device presses them.
class IInputController : public Object {
 public:
  virtual Ref<IJoyStick> GetJoyStick() const = 0;
  virtual void SetJoyStick(Ref<IJoyStick> joyStick) = 0;

  // In BaseInputController the reference points into its table and changes with the key, so a
  // caller that compares two frames has to copy the status.
  virtual const KeyStatus& Status(VirtualKey key) const = 0;
  const KeyStatus& Left() const { return Status(VirtualKey::Left); }
  const KeyStatus& Up() const { return Status(VirtualKey::Up); }
  const KeyStatus& Right() const { return Status(VirtualKey::Right); }
  const KeyStatus& Down() const { return Status(VirtualKey::Down); }
  const KeyStatus& Enter() const { return Status(VirtualKey::Enter); }
  const KeyStatus& Common() const { return Status(VirtualKey::Common); }
  const KeyStatus& MouseLeft() const { return Status(VirtualKey::MouseLeft); }
  const KeyStatus& MouseRight() const { return Status(VirtualKey::MouseRight); }
  const KeyStatus& Skill1() const { return Status(VirtualKey::Skill1); }
  const KeyStatus& Skill2() const { return Status(VirtualKey::Skill2); }
  const KeyStatus& Skill3() const { return Status(VirtualKey::Skill3); }
  const KeyStatus& Skill4() const { return Status(VirtualKey::Skill4); }
  const KeyStatus& Weapon1() const { return Status(VirtualKey::Weapon1); }
  const KeyStatus& Weapon2() const { return Status(VirtualKey::Weapon2); }
  const KeyStatus& Weapon3() const { return Status(VirtualKey::Weapon3); }
  const KeyStatus& Weapon4() const { return Status(VirtualKey::Weapon4); }
  const KeyStatus& Space() const { return Status(VirtualKey::Space); }
  const KeyStatus& R() const { return Status(VirtualKey::R); }
  const KeyStatus& C() const { return Status(VirtualKey::C); }
  const KeyStatus& E() const { return Status(VirtualKey::E); }
  const KeyStatus& F11() const { return Status(VirtualKey::F11); }
  const KeyStatus& F12() const { return Status(VirtualKey::F12); }
  const KeyStatus& Touch() const { return Status(VirtualKey::Touch); }

  // In radians.
  virtual float TouchStressDirection() const = 0;
  // GameInput reports 0 for both direction and force at rest, and a direction of 0 is also a push
  // straight to the right, so the force tells the two apart.
  virtual float TouchStressForce() const = 0;
  virtual void SetTouchStressForce(float force) = 0;

  virtual Vec4 LookAt() const = 0;
  virtual Vec3 AimPoint() const = 0;
  virtual float MouseX() const = 0;
  virtual float MouseY() const = 0;

  // Presses or releases a key from outside.
  virtual void ChangeKeyStatus(Key keyCode, bool pressed) = 0;
  // Once a frame.
  virtual void CheckInputState(int64_t time, int delta) = 0;

  // Setting either flag to false does not by itself release a key that is already down.
  bool MouseActive = true;
  bool KeyboardActive = true;
};

}  // namespace Tessel
