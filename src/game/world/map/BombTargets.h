#pragma once

#include <functional>

#include "game/Prelude.h"
#include "game/behaviour/pathfinding/PathPos.h"
#include "game/map/model/GridIndex.h"

namespace Tessel {

// The durability that a bomb takes from each resource, by sprite id, nearest first.
using BombTargets = OrderedMap<int, int>;

// The square ring around a cell: its two rows column by column, then its two columns row by row.
std::vector<GridIndex> RingCells(GridIndex centre, int distance);

// Takes whole rings outwards while the power lasts, looking no farther than maxDistance. Where it runs out within a
// ring, the next target gets the remainder, even if that is 0.
BombTargets SpendBombPower(int power, int maxDistance, const std::function<BombTargets(int distance)>& ringAt);

}  // namespace Tessel
