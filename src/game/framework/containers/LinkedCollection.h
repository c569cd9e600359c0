#pragma once

#include <string>
#include <vector>

namespace Tessel {

// A named stack that fills the hole of a removed item with its last one. A read that finds nothing gives T{}.
template <class T>
class LinkedCollection {
 public:
  explicit LinkedCollection(std::string signature = {}) : _signature(std::move(signature)) {}

  const std::string& Signature() const { return _signature; }
  int Count() const { return static_cast<int>(_items.size()); }

  void Push(T item) { _items.push_back(std::move(item)); }
  T Pop() { return RemoveItem(Count() - 1); }
  T GetItem(int index) const { return index >= 0 && index < Count() ? _items[index] : T{}; }

  T RemoveItem(int index) {
    if (index < 0 || index >= Count()) return T{};

    std::swap(_items[index], _items.back());
    T item = std::move(_items.back());
    _items.pop_back();
    return item;
  }

  // The first item for which `scan` returns false.
  template <class Scan>
  T ScanItem(const Scan& scan) const {
    for (int i = 0; i < Count(); ++i) {
      if (T item = _items[i]; !scan(item)) return item;
    }
    return T{};
  }

  // Walks from the back; an item for which `update` returns false is removed and handed to `pop`.
  template <class Update, class OnPop>
  void UpdateItem(int64_t time, int delta, const Update& update, const OnPop& pop) {
    for (int i = Count() - 1; i >= 0; --i) {
      if (i < Count() && !update(GetItem(i), time, delta)) pop(RemoveItem(i));
    }
  }

 private:
  std::string _signature;
  std::vector<T> _items;
};

}  // namespace Tessel
