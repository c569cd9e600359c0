/*
 * Wraps a vector and takes over its growth, so that buffers are reused between lists. Additions go
 * through Insert, which calls Grow when the buffer is full; Grow takes a spare from the shared map
 * if one is large enough and puts the old buffer there. Release gives a buffer back as well, while
 * Clear keeps it for this list.
 */
#pragma once

#include <algorithm>
#include <map>
#include <span>
#include <vector>

#include "game/framework/containers/ListEx.h"

namespace Tessel {

// An array list whose outgrown buffers go to a store that all lists of the element type draw on.
template <class T>
class BetterList {
 public:
  int size() const { return static_cast<int>(_buffer.size()); }
  T& operator[](int index) { return _buffer.at(index); }
  auto begin() const { return _buffer.begin(); }
  auto end() const { return _buffer.end(); }

  void Add(T item) { Insert(size(), std::move(item)); }
  void AddRange(std::span<const T> items) { InsertRange(size(), items); }

  // An index out of range appends.
  void Insert(int index, T item) {
    // Growing beforehand keeps the vector from reallocating by itself, which would bypass the
    // store.
    if (_buffer.size() == _buffer.capacity()) Grow();
    _buffer.insert(InRange(index) ? begin() + index : end(), std::move(item));
  }

  void InsertRange(int index, std::span<const T> items) {
    if (!InRange(index)) index = size();
    // The index moves along to keep the order: x and y inserted at 1 into a, b give a, x, y, b.
    for (const T& item : items) Insert(index++, item);
  }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  int IndexOf(const T& item) const {
    const auto found = std::find(begin(), end(), item);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }

  bool Remove(const T& item) {
    const int index = IndexOf(item);
    RemoveAt(index);
    return index >= 0;
  }

  void RemoveAt(int index) {
    // Remove relies on this check, as IndexOf gives -1 for a missing item.
    if (InRange(index)) _buffer.erase(begin() + index);
  }

  T Pop() {
    if (_buffer.empty()) return T{};

    T last = std::move(_buffer.back());
    _buffer.pop_back();
    return last;
  }

  const std::vector<T>& ToArray() {
    Trim();
    return _buffer;
  }

  void Clear() { _buffer.clear(); }
  void Release() { Store(std::exchange(_buffer, {})); }
  void Trim() { _buffer.shrink_to_fit(); }

  template <class Comparison>
  void Sort(const Comparison& comparison) {
    ListEx::BubbleSort(_buffer, comparison);
  }

 private:
  static constexpr size_t kMinCapacity = 32;

  bool InRange(int index) const { return index >= 0 && index < size(); }

  void Grow() {
    const size_t capacity = std::max(_buffer.capacity() * 2, kMinCapacity);
    std::vector<T> larger;
    // The smallest spare that suffices is taken: a full buffer of 32 asks for 64, and a spare of
    // 100 will do.
    if (const auto spare = _bufferMap.lower_bound(capacity); spare != _bufferMap.end()) {
      larger = std::move(_bufferMap.extract(spare).mapped());
    }
    larger.reserve(capacity);
    std::move(_buffer.begin(), _buffer.end(), std::back_inserter(larger));
    Store(std::exchange(_buffer, std::move(larger)));
  }

  static void Store(std::vector<T> buffer) {
    buffer.clear();
    if (const size_t capacity = buffer.capacity(); capacity > 0) _bufferMap.emplace(capacity, std::move(buffer));
  }

  static inline std::multimap<size_t, std::vector<T>> _bufferMap;  // Spare buffers by capacity.
  std::vector<T> _buffer;
};

}  // namespace Tessel
