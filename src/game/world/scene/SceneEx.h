#pragma once

namespace Tessel {

// Queries on the Scene sheet.
// TODO(world)
class SceneEx {
 public:
  static void InitRes() {}
};

}  // namespace Tessel
