#pragma once

#include "engine/base/Task.h"
#include "game/Prelude.h"

namespace Tessel {

class HttpMultiPart {
 public:
  // Uploads the bytes as a file named `datakey`. True when the server answered with a success status.
  static Task<bool> PostMultipartAsync(std::string serviceurl, std::string datakey, std::string postdata);
};

}  // namespace Tessel
