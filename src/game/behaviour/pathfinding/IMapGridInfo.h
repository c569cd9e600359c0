#pragma once

#include <array>

#include "game/Prelude.h"
#include "game/behaviour/pathfinding/PathPos.h"

namespace Tessel {

// North is the next row, east the next column.
enum class PathDirction { None, WestSouth, South, EastSouth, West, East, WestNorth, North, EastNorth, PathCount };

// The grid that a path search walks on.
class IMapGridInfo : public Object {
 public:
  using Neighbors = std::array<PathPos, static_cast<size_t>(PathDirction::PathCount)>;

  // Only cells with this navigation tag and within these bounds, which are included, can be walked.
  virtual void initOption(int accessTerrain, int minx, int maxx, int miny, int maxy) = 0;
  // Fills the first slots with the walkable cells around one, starting with the one in direction `dir`.
  virtual void getNeighbors(int x, int y, PathDirction dir, Neighbors& slots) const = 0;
};

}  // namespace Tessel
