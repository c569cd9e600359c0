#pragma once

#include "engine/base/Task.h"
#include "game/Prelude.h"

namespace Tessel {

class NetUtils {
 public:
  // The host's first address; empty for a name too short to be a host's. Throws when the name does not resolve.
  static Task<std::string> tryGetHostIP(std::string wwwhost);
  // The address as the host of a URL, where an IPv6 address needs brackets.
  static std::string UrlHost(const std::string& address);
};

}  // namespace Tessel
