#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Cuts the graphics at and below its node to the node's rectangle, for the eye and for the pointer.
class RectMask : public Component {};

}  // namespace engine
