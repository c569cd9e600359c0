#pragma once

#include <functional>

#include "game/map/model/GridIndex.h"

namespace Tessel {

// Finds room for a footprint among the cells that a test accepts.
class FreeSpotSearch {
 public:
  explicit FreeSpotSearch(std::function<bool(int row, int col)> isPointValid)
      : _isPointValid(std::move(isPointValid)) {}

  bool IsPointValid(int row, int col) const { return _isPointValid(row, col); }
  bool CheckPos(int rowSize, int colSize, GridIndex origin) const;
  // Tries the four places beside `start`, then rings around it. Gives `start` when there is no room.
  GridIndex FindPos(int rowSize, int colSize, GridIndex start) const;

 private:
  std::function<bool(int row, int col)> _isPointValid;
};

}  // namespace Tessel
