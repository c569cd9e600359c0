#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Marks where the map view lays out a building's eggs.
class EggsNode : public Component {};

}  // namespace Tessel
