#pragma once

#include "game/Prelude.h"

namespace Tessel {

// A buff that the player has.
// TODO(inventory)
class BuffInfo : public Object {};

}  // namespace Tessel
