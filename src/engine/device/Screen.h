// The surface that the game is drawn on, in pixels, with the origin at the bottom left. Its size may change between
// frames.
#pragma once

#include "engine/base/Math.h"

namespace engine {

class Screen {
 public:
  static int Width();
  static int Height();
  static Vec2 Size();
  static float Aspect();
  // A window has no notch, so this is all of it.
  static Rect SafeArea();

  // Called by the window, and by tests that have none.
  static void SetSize(int width, int height);
};

}  // namespace engine
