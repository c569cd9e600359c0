#pragma once

namespace Tessel {

// The tips shown over map items.
// TODO(world)
class SceneTipsManager {
 public:
  static void Init() {}
};

}  // namespace Tessel
