#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Opens the problem report on a three-finger gesture.
// TODO(debug)
class MultiFinger : public Component {};

}  // namespace Tessel
