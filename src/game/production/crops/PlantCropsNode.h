#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Marks the node of a field's model that its crops stand under.
class PlantCropsNode : public Component {};

}  // namespace Tessel
