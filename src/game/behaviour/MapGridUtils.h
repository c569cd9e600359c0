#pragma once

#include "game/Prelude.h"
#include "game/behaviour/pathfinding/PathPos.h"

namespace Tessel {

class MGridInfo;

// Short straight strolls, which need no path search.
class MapGridUtils {
 public:
  // Fills `path` with a walk along a row or a column, starting cell first. Farther than `movingScope` from the target
  // it tries the ways towards it first. `chooseOption` 0 avoids only blocking objects, any other value all objects.
  static bool detectSimplePath(const MGridInfo& grid, int rowidx, int colidx, int targetRowIdx, int targetColIdx,
                               int minDist, int maxDist, int movingScope, int chooseOption, GridPath& path);
  static bool isAccessible(const MGridInfo& grid, int rowidx, int colidx, uint8_t srcTerrainTag, bool ignoreTerrain,
                           bool openArea);

  static constexpr int kAvoidAllObjects = 2;
};

}  // namespace Tessel
