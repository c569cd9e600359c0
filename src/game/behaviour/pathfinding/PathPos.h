#pragma once

#include <cstdint>
#include <vector>

#include "game/Prelude.h"

namespace Tessel {

using Vec2Int = glm::ivec2;

// The cells of a walk, each as (column, row).
using GridPath = std::vector<Vec2Int>;

// A cell as the path search sees it: x is the column and y the row.
class PathPos {
 public:
  void reset() { *this = {}; }
  void initPos(int x, int y) {
    _valid = true;
    _cell = {x, y};
  }

  bool Valid() const { return _valid; }
  int X() const { return _cell.x; }
  int Y() const { return _cell.y; }
  int PosKey() const { return X() * 65536 + Y(); }
  bool isSamePos(const PathPos& other) const { return PosKey() == other.PosKey(); }
  Vec2Int toVector() const { return _cell; }

  uint8_t TerrainType = 0;  // The terrain to walk on; read from the start only.
  int AppendCost = 0;       // What entering the cell costs beyond the step.

 private:
  bool _valid = false;
  Vec2Int _cell;
};

}  // namespace Tessel
