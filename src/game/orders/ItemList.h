#pragma once

#include "engine/scene/Node.h"
#include "game/ui/UICollection.h"

namespace Tessel {

// The items that a panel shows under one node. They are made as they are needed, and hidden when they are not.
template <class T>
class ItemList {
 public:
  void Init(UIItem id, Handle<Node> parent) {
    _id = id;
    _parent = std::move(parent);
  }

  // Shows that many, and calls `refresh(item, index)` for each.
  template <class Refresh>
  void Show(int count, const Refresh& refresh) {
    while (Count(_items) < count) _items.push_back(UICollection::GetIns().GetItem<T>(_id, _parent));

    _shownCnt = count;
    for (int index = 0; index < Count(_items); ++index) {
      _items[index]->SetActive(index < count);
      if (index < count) refresh(*_items[index], index);
    }
  }

  std::vector<Handle<T>> Shown() const { return {_items.begin(), _items.begin() + _shownCnt}; }
  // Empty when fewer are shown.
  Handle<T> At(int index) const { return ElementOr(Shown(), index); }
  Node& Parent() const { return *_parent; }

 private:
  UIItem _id{};
  Handle<Node> _parent;
  std::vector<Handle<T>> _items;
  int _shownCnt = 0;
};

// Tells a panel when to rewrite a countdown: in its first frame, and then once a second.
class SecondTicker {
 public:
  bool Tick(int deltaMs) {
    _delayTime -= deltaMs;
    if (_delayTime > 0) return false;

    _delayTime = 1000;
    return true;
  }

 private:
  int _delayTime = 1;
};

}  // namespace Tessel
