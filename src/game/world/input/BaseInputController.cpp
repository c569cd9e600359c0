/*
 * Turns device input into the states of virtual keys. CheckInputState polls keyboard, mouse and
 * joystick, and derives Common from the mouse state it has just read, so that order matters.
 * ChangeKeyStatus is a second way in, which sets the same states through a table of its own. Both
 * paths end in Set.
 */
#include "game/world/input/BaseInputController.h"

#include <optional>

namespace Tessel {

namespace {

using enum VirtualKey;

// Any one of the two keys or the pad key presses the virtual key; an empty pad means it has none.
struct Binding {
  VirtualKey key;
  Key first;
  Key second = Key::None;
  std::optional<ExtKeyCode> pad = {};
};

constexpr Binding kKeyboard[] = {
    {Left, Key::A, Key::LeftArrow, ExtKeyCode::LeftArrow},
    {Right, Key::D, Key::RightArrow, ExtKeyCode::RightArrow},
    {Up, Key::W, Key::UpArrow, ExtKeyCode::UpArrow},
    {Down, Key::S, Key::DownArrow, ExtKeyCode::DownArrow},
    {Space, Key::Space, Key::None, ExtKeyCode::Start},
    {Enter, Key::Return, Key::None, ExtKeyCode::Enter},
    {R, Key::R},
    {C, Key::C},
    {E, Key::E},
    {F11, Key::F11},
    {F12, Key::F12},
};

// A key may appear more than once: MouseLeft sets both MouseLeft and Common. The mapping also
// differs from kKeyboard, where F11 sets F11 and not Weapon1.
constexpr std::pair<Key, VirtualKey> kSetFromOutside[] = {
    {Key::Return, Enter},
    {Key::A, Left},
    {Key::LeftArrow, Left},
    {Key::D, Right},
    {Key::RightArrow, Right},
    {Key::W, Up},
    {Key::UpArrow, Up},
    {Key::S, Down},
    {Key::DownArrow, Down},
    {Key::C, C},
    {Key::E, E},
    {Key::R, R},
    {Key::F1, Skill1},
    {Key::F2, Skill2},
    {Key::F3, Skill3},
    {Key::F4, Skill4},
    {Key::F11, Weapon1},
    {Key::F12, Weapon2},
    {Key::MouseRight, MouseRight},
    {Key::MouseLeft, MouseLeft},
    {Key::MouseLeft, Common},
};

}  // namespace

void BaseInputController::CheckInputState(int64_t /*time*/, int /*delta*/) {
  Set(VirtualKey::Common, false);
  _mousePosition = {GameInput::MousePointX(), GameInput::MousePointY()};

  ReadKeyboard();
  ReadMouse();
  // Needs ReadMouse to have run, or it would use the previous frame's button.
  Set(VirtualKey::Common, MouseLeft().Pressed || GameInput::GetExtKey(ExtKeyCode::Primary));
  Set(VirtualKey::Touch, _joyStick && _joyStick->FingerTouching());
}

void BaseInputController::ReadKeyboard() {
  // Without this reset, keys held when the keyboard is switched off would stay pressed.
  if (!KeyboardActive || !AnyKey()) return ResetKeys();

  ResetVirtualKeys();
  for (const auto& [key, first, second, pad] : kKeyboard) {
    Set(key, GameInput::GetKey(first) || GameInput::GetKey(second) || (pad && GameInput::GetExtKey(*pad)));
  }
}

void BaseInputController::ReadMouse() {
  if (!MouseActive || !AnyKey()) return ResetMouse();

  Set(VirtualKey::MouseLeft, GameInput::GetKey(Key::MouseLeft));
  Set(VirtualKey::MouseRight, GameInput::GetKey(Key::MouseRight));
}

void BaseInputController::ChangeKeyStatus(Key keyCode, bool pressed) {
  // Runs through the whole table without stopping at the first match, because of keys with several
  // entries. A key that isn't listed changes nothing.
  for (const auto& [code, key] : kSetFromOutside) {
    if (code != keyCode) continue;
    Set(key, pressed);
    if (pressed) _anyKey = true;
  }
}

void BaseInputController::ResetKeys() {
  _anyKey = false;
  // Relies on the declaration order of VirtualKey: each value from Left to Common is reset, so
  // moving an entry changes what is cleared.
  ResetRange(VirtualKey::Left, VirtualKey::Common);
}

void BaseInputController::Set(VirtualKey key, bool pressed) {
  // A key outside the array throws here, whereas ResetRange indexes without a check.
  KeyStatus& status = _keys.at(static_cast<size_t>(key));
  if (pressed) return status.Press();
  status.Reset();
}

// Both ends are included, and nothing happens if first comes after last.
void BaseInputController::ResetRange(VirtualKey first, VirtualKey last) {
  for (auto index = static_cast<size_t>(first); index <= static_cast<size_t>(last); ++index) _keys[index].Reset();
}

}  // namespace Tessel
