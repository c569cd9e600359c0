#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Plays story scripts.
// TODO(story)
class OperaEnv : public Object {
 public:
  bool IsPlaying() const { return false; }
};

}  // namespace Tessel
