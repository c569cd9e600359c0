// Acts out turns of the mouse wheel as two fingers that come down beside the pointer, move for a few frames and lift.
#pragma once

#include <vector>

#include "engine/device/Touch.h"

namespace engine {

class WheelPinch {
 public:
  void Turn(float notches);
  // Drops the movement that is still to come.
  void Interrupt() { _pixelsToGo = 0; }
  bool IsActive() const { return _isDown || _pixelsToGo != 0; }

  // Adds this frame's two touches.
  void Step(Vec2 center, std::vector<Touch>& touches);

 private:
  float TakeStride();

  float _pixelsToGo = 0;  // Positive while the fingers move apart.
  bool _isDown = false;
};

}  // namespace engine
