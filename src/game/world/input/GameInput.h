#pragma once

namespace Tessel {

// The frame's sample of the input axes.
// TODO(world)
class GameInput {
 public:
  static void CatchInputStatus() {}
};

}  // namespace Tessel
