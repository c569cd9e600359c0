#pragma once

namespace Tessel {

// The type column of MapResource. Any other value is a plain resource.
enum class MapResourceType {
  Normal = 1001,
  AnimalStatue = 1002,  // Left by a spent animal.
  Box = 1003,
  RareBox = 1004,  // Drops scale with the scene's rare-chest factor.
  SpBox = 1005,    // Drops come from the scene's spBoxDrop.
  CsBox = 1006,    // Drops scale with the scene's filler-chest factor.
};

}  // namespace Tessel
