#pragma once

#include <algorithm>
#include <vector>

#include "game/Prelude.h"

namespace Tessel {

enum class SNodeType { Data, First, Last };

// A node of SimpleList or SimpleQueue. Nodes are counted, so a cursor may safely outlive the element it rests on.
template <class T>
struct SLinkedNode : Object {
  explicit SLinkedNode(SNodeType type) : NodeType(type) {}

  T Data{};
  Handle<SLinkedNode> PreNode;
  Ref<SLinkedNode> NextNode;
  int SortTag = 0;
  const SNodeType NodeType;
};

// A container's ring of spare nodes, reused in the order in which they came back.
template <class T>
class SimpleNodePool {
 public:
  static constexpr int kMinSize = 4;

  explicit SimpleNodePool(int poolsize) : _pool(std::max(poolsize, kMinSize)) {}

  Ref<SLinkedNode<T>> _applyFreeNode() {
    if (_poolCount == 0) return MakeRef<SLinkedNode<T>>(SNodeType::Data);

    Ref<SLinkedNode<T>> node = std::exchange(_pool[_popCursor], nullptr);
    _popCursor = (_popCursor + 1) % _pool.size();
    --_poolCount;
    return node;
  }

  // A node that finds the ring full is dropped.
  void _reclaimNode(Ref<SLinkedNode<T>> node) {
    if (!node) return;

    node->Data = T{};
    node->PreNode = nullptr;
    node->NextNode = nullptr;
    node->SortTag = 0;
    if (_poolCount < _pool.size()) _pool[(_popCursor + _poolCount++) % _pool.size()] = std::move(node);
  }

 private:
  std::vector<Ref<SLinkedNode<T>>> _pool;
  size_t _poolCount = 0;
  size_t _popCursor = 0;
};

}  // namespace Tessel
