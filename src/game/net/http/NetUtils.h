#pragma once

#include "engine/base/Task.h"
#include "game/Prelude.h"

namespace Tessel {

class NetUtils {
 public:
  // The host's first address; empty for a name too short to be a host's. Throws when the name does not resolve.
  static Task<std::string> tryGetHostIP(std::string wwwhost);
};

}  // namespace Tessel
