#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Converts between the map's world space and the UI's, for panels that point at map objects.
class MapUtils {
 public:
  static Vec3 MapWorldPos2UIWorldPos(Vec3 mapPos);
  // In the parent's space; without a parent, in the UI's world space.
  static Vec3 MapWorldPos2UIPos(Vec3 mapPos, const Node* parent);
  static Vec3 UIWorldPos2MapWorldPos(Vec3 uiPos, const Node& parent);
};

}  // namespace Tessel
