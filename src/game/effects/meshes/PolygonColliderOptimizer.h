#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Simplifies the collider beside it.
// TODO(effects)
class PolygonColliderOptimizer : public Component {
 public:
};

}  // namespace Tessel
