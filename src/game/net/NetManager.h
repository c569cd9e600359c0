#pragma once

#include "game/Prelude.h"

namespace Tessel {

// The state of the connection to the game server.
// TODO(net)
class NetManager {
 public:
  static bool NetClose() { return false; }
};

}  // namespace Tessel
