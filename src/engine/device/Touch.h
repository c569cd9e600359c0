#pragma once

#include "engine/base/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger in one frame, in screen pixels. It begins and ends in different frames, and is listed in both.
struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 deltaPosition;
  // One of the two fingers that act out the mouse wheel. They press nothing, so widgets pass them over.
  bool isWheelPinch = false;

  bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

}  // namespace engine
