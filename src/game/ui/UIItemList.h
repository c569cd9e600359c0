#pragma once

#include "game/ui/BaseUIItem.h"
#include "game/ui/UICollection.h"

namespace Tessel {

// The rows of a list that is filled again and again: `HideAll`, then `ShowNext` for each entry. Rows are made when they
// are first needed, and kept.
template <class T>
class UIItemList {
 public:
  void Init(UIItem itemId, Handle<Node> parent) {
    _itemId = itemId;
    _parent = std::move(parent);
  }

  void HideAll() {
    for (const Handle<T>& row : _rows) row->SetActive(false);
    _shownCount = 0;
  }

  T& ShowNext() {
    if (_shownCount == Count(_rows)) _rows.push_back(UICollection::GetIns().GetItem<T>(_itemId, _parent));
    T& row = *_rows[_shownCount++];
    row.SetActive(true);
    return row;
  }

  int ShownCount() const { return _shownCount; }
  // Valid until the next `ShowNext`.
  std::span<const Handle<T>> Shown() const { return std::span(_rows).first(_shownCount); }

 private:
  UIItem _itemId = UIItem::None;
  Handle<Node> _parent;
  std::vector<Handle<T>> _rows;
  int _shownCount = 0;
};

}  // namespace Tessel
