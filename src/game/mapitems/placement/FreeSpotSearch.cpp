/*
 * Looks for a position where every cell of a footprint passes the caller's test, first right
 * beside a start cell and then in widening rings.
 */
#include "game/mapitems/placement/FreeSpotSearch.h"

#include "game/map/model/GridIndex.h"

namespace Tessel {

bool FreeSpotSearch::CheckPos(int rowSize, int colSize, GridIndex origin) const {
  for (int i = 0; i < rowSize; ++i) {
    for (int j = 0; j < colSize; ++j) {
      if (!IsPointValid(origin.Row + i, origin.Col + j)) return false;
    }
  }
  return true;
}

GridIndex FreeSpotSearch::FindPos(int rowSize, int colSize, GridIndex start) const {
  const auto [row, col] = start;
  // These lie a whole footprint away: a 2 by 3 one at (10, 10) tries (10, 13), (10, 7), (12, 10)
  // and (8, 10).
  for (const GridIndex spot :
       {GridIndex{row, col + colSize}, {row, col - colSize}, {row + rowSize, col}, {row - rowSize, col}}) {
    if (CheckPos(rowSize, colSize, spot)) return spot;
  }

  // For 2 by 3 this is 9, so the rings go from 1 to 8.
  const int ringLimit = 3 * std::max(rowSize, colSize);
  for (int i = 1; i < ringLimit; ++i) {
    for (int j = -i; j < i; ++j) {
      for (const GridIndex spot :
           {GridIndex{row - i, col + j}, {row + j, col + i}, {row + i, col + j}, {row + j, col - i}}) {
        if (CheckPos(rowSize, colSize, spot)) return spot;
      }
    }
  }
  // Not tested here, so the caller has to check it.
  return start;
}

}  // namespace Tessel
