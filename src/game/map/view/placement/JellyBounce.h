#pragma once

#include <span>

#include "game/Prelude.h"

namespace Tessel {

// The short squash and stretch of an object that is lifted, dropped or tapped, timed by the engine's clock.
class JellyBounce {
 public:
  void PopUp();
  void DropDown();
  bool IsRunning() const { return _step < Count(_scales); }

  // Moves on to this frame. It scales the node, if there is one, about the height `centerHeight` above `rest`.
  void Advance(Node* node, Vec3 rest, float centerHeight);
  // Half the height of a footprint's diamond, in world units.
  static float CenterHeight(int rows, int cols, int cellSize, float pointPixel);

 private:
  void Start(std::span<const Vec2> scales);
  Vec2 ScaleAt(int step) const;

  std::span<const Vec2> _scales;
  int _step = 0;
  float _stepStamp = 0;
};

}  // namespace Tessel
