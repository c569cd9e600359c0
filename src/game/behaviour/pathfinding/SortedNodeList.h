#pragma once

#include <deque>
#include <unordered_map>

#include "game/Prelude.h"

namespace Tessel {

class PathNode;

// The open list of the path search. It holds each cell at most once.
class SortedNodeList {
 public:
  void clear();
  // Appends; the list is in order only after `sort`.
  void addNode(PathNode* node);
  void removeNode(const PathNode& node);
  Ref<PathNode> popFirst();
  // Cheapest first; equal nodes keep their order.
  void sort();

  int Count() const { return engine::Count(_nodeList); }
  Ref<PathNode> getNodeAt(int index) const { return ElementOr(_nodeList, index); }
  Ref<PathNode> FirstNode() const { return getNodeAt(0); }
  Ref<PathNode> findNode(int key) const { return ValueOr(_nodeKeys, key); }
  bool Contains(const PathNode& node) const;

 private:
  std::deque<Ref<PathNode>> _nodeList;
  std::unordered_map<int, Ref<PathNode>> _nodeKeys;
};

}  // namespace Tessel
