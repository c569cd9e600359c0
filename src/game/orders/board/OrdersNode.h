#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Marks the node of the order board's model that its notes hang under.
class OrdersNode : public Component {};

}  // namespace Tessel
