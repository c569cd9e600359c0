#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Marks the node of a model that a camera follows.
class FollowNode : public Component {};

}  // namespace Tessel
