#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Draws its node's part of the tree after its siblings, and lets the pointer meet it first, without moving it among
// them: a layout still places it by its sibling index. For something that lies over its neighbours for a while.
class DrawLast : public Component {};

}  // namespace engine
