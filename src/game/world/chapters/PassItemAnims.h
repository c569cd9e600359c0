#pragma once

#include "game/Prelude.h"

namespace engine {
class Node;
}  // namespace engine

namespace Tessel {

// How the pieces of a scene's cell pop up on the map-switch panel. Each is hidden until its turn.
class PassItemAnims {
 public:
  static void AnimateIcon(Node& icon);
  static void AnimateRing(Node& ring);
  static void AnimateBadge(Node& badge);
};

}  // namespace Tessel
