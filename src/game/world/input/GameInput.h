#pragma once

#include "engine/device/Key.h"
#include "game/Prelude.h"

namespace Tessel {

// The directions of the axes and the buttons of the first game pad.
enum class ExtKeyCode { LeftArrow, RightArrow, UpArrow, DownArrow, Primary, Enter, Start, Menu, Cancel };

// The frame's sample of the keys, the axes and the on-screen stick.
class GameInput {
 public:
  static void CatchInputStatus();

  static bool GetKey(Key keyCode);
  static bool GetExtKey(ExtKeyCode extKeyCode);
  static bool anyKey();

  static float AxisX() { return _axis.x; }
  static float AxisY() { return _axis.y; }
  static float MousePointX();
  static float MousePointY();
  static float MousePointZ() { return 0; }

  // A push of the on-screen stick, which lasts until the next sample. The direction is in radians.
  static void TouchStress(float direction, float stressFroce);
  static bool TouchActive() { return _vTouchStatus; }
  static float TouchStressDirection() { return _touchDirection; }
  static float TouchStressForce() { return _touchStressForce; }
  static void SetTouchStressForce(float force) { _touchStressForce = force; }

 private:
  static inline bool _vTouchStatus = false;
  static inline float _touchDirection = 0;
  static inline float _touchStressForce = 0;
  static inline Vec2 _axis;
};

// One key's press.
struct KeyStatus {
  // A second press keeps the first stamp.
  void Press();
  void Reset();

  int64_t Stamp = 0;  // Milliseconds of the game clock.
  bool Pressed = false;
};

}  // namespace Tessel
