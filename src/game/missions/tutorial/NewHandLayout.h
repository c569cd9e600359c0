#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Reads the two-digit places and directions of a NewHand row. Tens: 1 left, 2 right. Units: 1 above, 2 below.
class NewHandLayout {
 public:
  struct Pose {
    Vec2 offset{0};   // From the target.
    float angle = 0;  // Degrees.
  };

  // From the screen's centre. The box is the text's background and the portrait beside it.
  static Vec2 TextBoxPos(int descPos, Vec2 boxSize, Vec2 screenSize);
  // Unturned, the arrow points down.
  static Pose ArrowPose(int arrowDir, float distance);
  // Where the tapping hand sets out. Unturned, it points to the upper left.
  static Pose HandPose(int handDir);
};

}  // namespace Tessel
