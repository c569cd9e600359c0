/*
 * Steps through linked nodes while holding a reference to the current one; Available tells data
 * nodes from the sentinels.
 */
#pragma once

#include "game/framework/containers/SimpleNodePool.h"

namespace Tessel {

// A position in a SimpleList or SimpleQueue.
template <class T>
class SimpleCursor {
 public:
  void attachNode(Ref<SLinkedNode<T>> node) {
    if (node) _node = std::move(node);
  }

  bool Available() const { return _node && _node->NodeType == SNodeType::Data; }
  T Data() const { return _node ? _node->Data : T{}; }

  // True means only that there was a node to leave. The step from the last element to the sentinel
  // returns true too, so loops must test Available.
  bool next() {
    if (!_node) return false;

    _node = Ref<SLinkedNode<T>>(_node->NextNode);
    return true;
  }

  bool previous() {
    if (!_node) return false;

    _node = _node->PreNode.Get();
    return true;
  }

  SimpleCursor clone() const { return *this; }

 private:
  Ref<SLinkedNode<T>> _node;
};

}  // namespace Tessel
