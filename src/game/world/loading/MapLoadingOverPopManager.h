#pragma once

namespace Tessel {

// The popups that follow the loading of a map.
// TODO(world)
class MapLoadingOverPopManager {
 public:
  static void Init() {}
};

}  // namespace Tessel
