#pragma once

#include <vector>

#include "game/ui/BaseUIItem.h"
#include "game/ui/UICollection.h"

namespace Tessel {

// The cells of a grid, made on demand and reused by position.
template <class Cell>
class CellList {
 public:
  explicit CellList(UIItem item) : _item(item) {}

  // Shows that many cells in the grid, and hides the rest.
  void Resize(int count, const Handle<Node>& grid) {
    while (Count(_cells) < count) _cells.push_back(UICollection::GetIns().GetItem<Cell>(_item, grid));
    for (int i = 0; i < Count(_cells); ++i) _cells[i]->SetActive(i < count);
  }

  // Empty outside the list.
  Handle<Cell> operator[](int index) const { return ElementOr(_cells, index); }

 private:
  UIItem _item;
  std::vector<Handle<Cell>> _cells;
};

}  // namespace Tessel
