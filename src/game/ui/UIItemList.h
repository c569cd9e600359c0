#pragma once

#include "game/ui/BaseUIItem.h"
#include "game/ui/UICollection.h"

namespace Tessel {

// The rows of a list that is filled again and again: with `Show`, or with `HideAll` and then `ShowNext` for each entry.
// Rows are made when they are first needed, and kept.
template <class T>
class UIItemList {
 public:
  void Init(UIItem itemId, Handle<Node> parent) {
    _itemId = itemId;
    _parent = std::move(parent);
  }

  // Shows that many, and calls `refresh(row, index)` for each. Rows that stay are not hidden in between.
  template <class Refresh>
  void Show(int count, const Refresh& refresh) {
    for (int index = count; index < Count(_rows); ++index) _rows[index]->SetActive(false);
    while (Count(_rows) < count) AddRow();
    _shownCount = count;

    for (int index = 0; index < count; ++index) {
      _rows[index]->SetActive(true);
      refresh(*_rows[index], index);
    }
  }

  void HideAll() {
    for (const Handle<T>& row : _rows) row->SetActive(false);
    _shownCount = 0;
  }

  T& ShowNext() {
    if (_shownCount == Count(_rows)) AddRow();
    T& row = *_rows[_shownCount++];
    row.SetActive(true);
    return row;
  }

  int ShownCount() const { return _shownCount; }
  // Valid until the list is filled again.
  std::span<const Handle<T>> Shown() const { return std::span(_rows).first(_shownCount); }
  // Empty when fewer are shown.
  Handle<T> At(int index) const { return index < _shownCount ? ElementOr(_rows, index) : Handle<T>(); }
  Node& Parent() const { return *_parent; }

 private:
  void AddRow() { _rows.push_back(UICollection::GetIns().GetItem<T>(_itemId, _parent)); }

  UIItem _itemId = UIItem::None;
  Handle<Node> _parent;
  std::vector<Handle<T>> _rows;
  int _shownCount = 0;
};

}  // namespace Tessel
