#pragma once

#include <iterator>

#include "game/framework/containers/SimpleCursor.h"

namespace Tessel {

// What SimpleList and SimpleQueue share: doubly linked nodes between two sentinels, recycled through a small pool.
// T is the stored value (`Ref<BuffInfo>`, `Vec2`); a read that finds nothing gives T{}.
template <class T>
class SimpleChain {
 public:
  // Moves on before it hands out an element, so the body of a range-for may remove the element it was given.
  class Iterator {
   public:
    explicit Iterator(SimpleCursor<T> cursor) : _cursor(std::move(cursor)) { ++*this; }

    const T& operator*() const { return _data; }
    bool operator==(std::default_sentinel_t) const { return _atEnd; }
    Iterator& operator++() {
      _atEnd = !_cursor.Available();
      _data = _cursor.Data();
      _cursor.next();
      return *this;
    }

   private:
    SimpleCursor<T> _cursor;
    T _data{};
    bool _atEnd = false;
  };

  explicit SimpleChain(int cachesize = SimpleNodePool<T>::kMinSize) : _nodePool(cachesize) {
    Join(*_firstNode, *_lastNode);
  }
  SimpleChain(const SimpleChain&) = delete;
  SimpleChain& operator=(const SimpleChain&) = delete;
  // Node by node, since a long chain that freed itself would overflow the stack.
  ~SimpleChain() { clear(); }

  int Count() const { return _count; }

  void clear() {
    while (_count > 0) Unlink(Head());
  }

  SimpleCursor<T> createCursor() const { return CursorAt(Head()); }
  Iterator begin() const { return Iterator(createCursor()); }
  std::default_sentinel_t end() const { return {}; }

 protected:
  using Link = SLinkedNode<T>;

  // In an empty chain these are the opposite sentinels, which hold T{}.
  Link& Head() const { return *_firstNode->NextNode; }
  Link& Back() const { return *_lastNode->PreNode; }

  static SimpleCursor<T> CursorAt(Link& node) {
    SimpleCursor<T> cursor;
    cursor.attachNode(&node);
    return cursor;
  }

  void Append(T data) { InsertBefore(*_lastNode, std::move(data)); }

  void InsertBefore(Link& next, T data) {
    const Ref<Link> node = _nodePool._applyFreeNode();
    Link& previous = *next.PreNode;
    node->Data = std::move(data);
    Join(*node, next);
    Join(previous, *node);
    ++_count;
  }

  // Returns the node's element. Sentinels stay where they are.
  T Unlink(Link& node) {
    if (node.NodeType != SNodeType::Data) return T{};

    const Ref<Link> removed = &node;
    T data = std::move(node.Data);
    Join(*node.PreNode, *node.NextNode);
    --_count;
    _nodePool._reclaimNode(removed);
    return data;
  }

 private:
  static void Join(Link& previous, Link& next) {
    next.PreNode = &previous;
    previous.NextNode = &next;
  }

  Ref<Link> _firstNode = MakeRef<Link>(SNodeType::First);
  Ref<Link> _lastNode = MakeRef<Link>(SNodeType::Last);
  SimpleNodePool<T> _nodePool;
  int _count = 0;
};

}  // namespace Tessel
