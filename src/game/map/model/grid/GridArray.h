#pragma once

#include <cstddef>
#include <vector>

#include "game/Prelude.h"

namespace Tessel {

// A table of records by row and column, any of which may be missing. It iterates row by row.
template <typename T>
class GridArray {
 public:
  int Rows() const { return _rows; }
  int Cols() const { return _cols; }
  bool Contains(int row, int col) const { return row >= 0 && row < _rows && col >= 0 && col < _cols; }

  // Null outside the table.
  T* Find(int row, int col) const { return Contains(row, col) ? _slots[IndexOf(row, col)].Get() : nullptr; }
  Ref<T>& Slot(int row, int col) { return _slots.at(IndexOf(row, col)); }

  // Keeps the records that still fit and hands the others to `reclaim`.
  void Resize(int rows, int cols, void (*reclaim)(T*)) {
    GridArray resized;
    resized._rows = rows;
    resized._cols = cols;
    resized._slots.resize(static_cast<size_t>(rows) * cols);

    for (int row = 0; row < _rows; ++row) {
      for (int col = 0; col < _cols; ++col) {
        if (resized.Contains(row, col)) {
          resized.Slot(row, col) = Slot(row, col);
        } else {
          reclaim(Find(row, col));
        }
      }
    }
    *this = std::move(resized);
  }

  auto begin() const { return _slots.begin(); }
  auto end() const { return _slots.end(); }

 private:
  size_t IndexOf(int row, int col) const { return static_cast<size_t>(row) * _cols + col; }

  int _rows = 0;
  int _cols = 0;
  std::vector<Ref<T>> _slots;
};

}  // namespace Tessel
