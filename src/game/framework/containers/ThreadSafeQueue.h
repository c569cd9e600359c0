/*
 * Appends, takes and copies the items of a deque under one mutex, so those calls run one at a
 * time.
 */
#pragma once

#include <deque>
#include <mutex>
#include <span>
#include <vector>

namespace Tessel {

// A first-in first-out queue that any thread may use. Reading an empty queue gives T{}.
template <class T>
class ThreadSafeQueue {
 public:
  ThreadSafeQueue() = default;
  // The mutex makes the queue immovable, so returning the constructor call has to build it
  // directly in the caller's variable.
  static ThreadSafeQueue InitFromArray(std::span<const T> items) { return ThreadSafeQueue(items); }

  int Count() const {
    const std::lock_guard lock(_syncLock);
    return static_cast<int>(_items.size());
  }

  void Enqueue(T item) {
    const std::lock_guard lock(_syncLock);
    _items.push_back(std::move(item));
  }

  T Dequeue() {
    const std::lock_guard lock(_syncLock);
    // Test and removal share one lock, so two threads cannot both take a lone last item.
    if (_items.empty()) return T{};

    T item = std::move(_items.front());
    _items.pop_front();
    return item;
  }

  T Peek() const {
    const std::lock_guard lock(_syncLock);
    return _items.empty() ? T{} : _items.front();
  }

  void Clear() {
    const std::lock_guard lock(_syncLock);
    _items.clear();
  }

  std::vector<T> CopyToArray() const {
    const std::lock_guard lock(_syncLock);
    return {_items.begin(), _items.end()};
  }

 private:
  explicit ThreadSafeQueue(std::span<const T> items) : _items(items.begin(), items.end()) {}

  // Mutable so that the const readers can lock it.
  mutable std::mutex _syncLock;
  std::deque<T> _items;
};

}  // namespace Tessel
