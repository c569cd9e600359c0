#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "engine/base/Math.h"

namespace engine {

// Remembers, for each coarse cell of the view, the last batch that draws there. A draw may join an earlier batch
// when no later one touches its cells: the picture is the same and a draw call is saved.
class OverlapGrid {
 public:
  struct Area {
    int left, bottom, right, top;  // cells, inclusive
  };

  // The cells under a rectangle given in clip space (-1 to 1).
  static Area Cover(const Rect& rect) {
    return {Cell(rect.x, kColumns), Cell(rect.y, kRows), Cell(rect.Max().x, kColumns), Cell(rect.Max().y, kRows)};
  }

  void Clear() { _cells.fill(kNoBatch); }

  int LastBatchIn(const Area& area) const {
    int32_t last = kNoBatch;
    for (int row = area.bottom; row <= area.top; ++row) {
      for (int column = area.left; column <= area.right; ++column)
        last = std::max(last, _cells[row * kColumns + column]);
    }
    return last;
  }

  void Mark(const Area& area, int batch) {
    for (int row = area.bottom; row <= area.top; ++row) {
      std::fill_n(&_cells[row * kColumns + area.left], area.right - area.left + 1, batch);
    }
  }

 private:
  static constexpr int kColumns = 96;
  static constexpr int kRows = 54;
  static constexpr int32_t kNoBatch = -1;

  static int Cell(float coordinate, int count) {
    const float cell = (coordinate + 1) * 0.5f * static_cast<float>(count);
    return cell > 0 ? static_cast<int>(std::min(cell, static_cast<float>(count - 1))) : 0;
  }

  std::array<int32_t, kColumns * kRows> _cells{};
};

}  // namespace engine
