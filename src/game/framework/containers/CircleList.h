#pragma once

#include <deque>

#include "game/Prelude.h"

namespace Tessel {

// The newest objects, up to a fixed number.
template <class T>
class CircleList {
 public:
  explicit CircleList(int capacity) : _capacity(capacity < 1 ? kDefaultCapacity : capacity) {}

  int Count() const { return static_cast<int>(_items.size()); }

  void Add(Ref<T> item) {
    if (!item) return;

    if (IsFull()) _items.pop_front();
    _items.push_back(std::move(item));
  }

  // The object that the next Add would drop, for reuse; null while there is room.
  Ref<T> ApplyNew() const { return IsFull() ? _items.front() : nullptr; }

  // By age, 0 being the oldest; null when out of range.
  Ref<T> operator[](int index) const { return index >= 0 && index < Count() ? _items[index] : nullptr; }

 private:
  static constexpr int kDefaultCapacity = 8;

  bool IsFull() const { return Count() == _capacity; }

  int _capacity;
  std::deque<Ref<T>> _items;
};

}  // namespace Tessel
