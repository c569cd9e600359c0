#pragma once

#include <string>

#include "game/map/model/MapTypes.h"

namespace Tessel {

// A cell of a map grid, and the conversions between cells and map pixels. The cell may lie outside the grid.
struct GridIndex {
  static const GridIndex Zero;

  int Row = 0;
  int Col = 0;

  bool operator==(const GridIndex&) const = default;
  std::string ToString() const;

  // The Manhattan distance.
  static int Distance(GridIndex left, GridIndex right);

  // A cell's anchor: in the isometric layout, the bottom corner of its diamond.
  static float getGridLocalX(int row, int col, MViewMode viewMode, float halfCellWidth, float halfCellHeight);
  static float getGridLocalY(int row, int col, MViewMode viewMode, float halfCellWidth, float halfCellHeight);

  // The cell under a point.
  static GridIndex calcGridIndex(float px, float py, MViewMode viewMode, float halfCellWidth, float halfCellHeight);
};

inline constexpr GridIndex GridIndex::Zero{};

}  // namespace Tessel
