#pragma once

#include <functional>

#include "game/framework/containers/LinkedCollection.h"

namespace Tessel {

// The active and the free items of one item type.
template <class T>
class LinkedCache {
 public:
  using CreateFunc = std::function<T(int itemType)>;

  LinkedCache(int itemType, CreateFunc create) : _itemType(itemType), _create(std::move(create)) {}

  int ItemType() const { return _itemType; }

  // A free item, or a new one; it is active from now on.
  T LoadItem() {
    T item = _freeItems.Count() > 0 ? _freeItems.Pop() : _create(_itemType);
    _activeItems.Push(item);
    return item;
  }

  void ReclaimItem(const T& item) {
    for (int i = 0; i < _activeItems.Count(); ++i) {
      if (_activeItems.GetItem(i) == item) return _freeItems.Push(_activeItems.RemoveItem(i));
    }
  }

  // An active item for which `update(item, time, delta)` returns false becomes free.
  template <class UpdateFunc>
  void Update(int64_t time, int delta, const UpdateFunc& update) {
    _activeItems.UpdateItem(time, delta, update, [this](T item) { _freeItems.Push(std::move(item)); });
  }

  template <class DisposeFunc>
  void Dispose(const DisposeFunc& dispose) {
    while (_activeItems.Count() > 0) dispose(_activeItems.Pop());
    while (_freeItems.Count() > 0) dispose(_freeItems.Pop());
  }

 private:
  int _itemType;
  CreateFunc _create;
  LinkedCollection<T> _freeItems{"free"};
  LinkedCollection<T> _activeItems{"active"};
};

}  // namespace Tessel
