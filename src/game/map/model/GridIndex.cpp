/*
 * Converts between cells and map pixels for a straight and an isometric grid, with the view mode
 * choosing the formula in both directions. Callers pass half cell sizes, which the straight grid
 * doubles.
 */
#include "game/map/model/GridIndex.h"

#include <cmath>

#include "game/Prelude.h"

namespace Tessel {
namespace {

GridIndex DiamondAt(float px, float py, float halfWidth, float halfHeight) {
  const float u = px / halfWidth;
  const float v = py / halfHeight;
  // Inverts the anchor formulas, where u is column minus row and v is row plus column.
  GridIndex cell{ToInt((v - u) * 0.5f), ToInt((u + v) * 0.5f)};

  // Truncation folds negative cells towards zero, so the point may lie in a neighbour of the first guess.
  const float dx = (px - static_cast<float>(cell.Col - cell.Row) * halfWidth) * 0.5f;
  const float dy = py - halfHeight - static_cast<float>(cell.Row + cell.Col) * halfHeight;
  // The offset is taken from the diamond's centre, and dx was halved, which fits cells twice as
  // wide as high, such as 64 by 32.
  if (std::abs(dx) + std::abs(dy) <= halfHeight) return cell;

  // The quadrant names the neighbour. With half sizes 32 and 16, the point (-40, 10) is first put
  // in cell 0_0; dx is -20 and dy -6, so it moves to 0_-1.
  if (dx > 0 && dy > 0) {
    ++cell.Col;
  } else if (dx > 0) {
    --cell.Row;
  } else if (dy > 0) {
    ++cell.Row;
  } else {
    --cell.Col;
  }
  return cell;
}

GridIndex SquareAt(float px, float py, float width, float height) {
  // The anchor is the middle of the bottom edge, so columns round to the nearest: at width 64, x =
  // 40 gives column 1.
  return {ToInt(py > 0 ? py / height : py / height - 1), ToInt(px / width + (px > 0 ? 0.5f : -0.5f))};
}

}  // namespace

std::string GridIndex::ToString() const {
  return Format("{0}_{1}", Row, Col);
}

int GridIndex::Distance(GridIndex left, GridIndex right) {
  return std::abs(left.Row - right.Row) + std::abs(left.Col - right.Col);
}

float GridIndex::getGridLocalX(int row, int col, MViewMode viewMode, float halfCellWidth, float /*halfCellHeight*/) {
  if (viewMode == MViewMode::Isometric) return static_cast<float>(col - row) * halfCellWidth;
  return static_cast<float>(col) * (halfCellWidth + halfCellWidth);
}

float GridIndex::getGridLocalY(int row, int col, MViewMode viewMode, float /*halfCellWidth*/, float halfCellHeight) {
  if (viewMode == MViewMode::Isometric) return static_cast<float>(row + col) * halfCellHeight;
  return static_cast<float>(row) * (halfCellHeight + halfCellHeight);
}

GridIndex GridIndex::calcGridIndex(float px, float py, MViewMode viewMode, float halfCellWidth, float halfCellHeight) {
  if (viewMode == MViewMode::Isometric) return DiamondAt(px, py, halfCellWidth, halfCellHeight);
  return SquareAt(px, py, halfCellWidth + halfCellWidth, halfCellHeight + halfCellHeight);
}

}  // namespace Tessel
