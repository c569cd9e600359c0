#pragma once

#include "game/Prelude.h"

namespace Tessel {

// A buff that the player has.
// TODO(inventory)
class BuffInfo : public Object {
 public:
  int64_t BuffEndStamp() const { return 0; }
};

}  // namespace Tessel
