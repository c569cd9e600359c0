#pragma once

#include "game/net/platform/PlatformBase.h"

namespace Tessel {

// Holds the facade over the game server.
class PlatformManager {
 public:
  // Once, after the modules' InitData.
  static void Init();
  // Throws before Init.
  static PlatformBase& Platform() { return *_platform; }

 private:
  static inline Ref<PlatformBase> _platform;
};

}  // namespace Tessel
