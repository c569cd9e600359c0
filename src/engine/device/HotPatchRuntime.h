// Takes the patches that the content lists for this version of the game.
#pragma once

#include <string_view>

namespace engine {

class HotPatchRuntime {
 public:
  static HotPatchRuntime& Instance();

  virtual ~HotPatchRuntime() = default;

  // True when the patch is in force from now on.
  virtual bool Load(std::string_view patch) = 0;
};

}  // namespace engine
