#pragma once

#include "game/Prelude.h"
#include "game/behaviour/pathfinding/PathPos.h"

namespace Tessel {

// The durability that a bomb takes from each resource, by sprite id, nearest first.
using BombTargets = OrderedMap<int, int>;

}  // namespace Tessel
