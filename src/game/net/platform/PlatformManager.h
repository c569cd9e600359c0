#pragma once

namespace Tessel {

// Holds the facade over the game server.
// TODO(net)
class PlatformManager {
 public:
  static void Init() {}
};

}  // namespace Tessel
