/*
 * Keeps the open nodes in a deque for their order and in a map for finding them by cell. Adding
 * and removing change both, so the two hold the same nodes, while `sort` touches the deque alone.
 */
#include "game/behaviour/pathfinding/SortedNodeList.h"

#include <algorithm>

#include "game/behaviour/pathfinding/PathNode.h"

namespace Tessel {

void SortedNodeList::clear() {
  _nodeList.clear();
  _nodeKeys.clear();
}

void SortedNodeList::addNode(PathNode* node) {
  if (node && _nodeKeys.try_emplace(node->PosKey(), node).second) _nodeList.push_back(node);
}

void SortedNodeList::removeNode(const PathNode& node) {
  const Ref<PathNode> listed = findNode(node.PosKey());
  if (!listed) return;

  _nodeKeys.erase(listed->PosKey());
  // Looks for the listed node, as the argument may be a different object for the same cell.
  _nodeList.erase(std::find(_nodeList.begin(), _nodeList.end(), listed));
}

Ref<PathNode> SortedNodeList::popFirst() {
  Ref<PathNode> first = FirstNode();
  if (first) removeNode(*first);
  return first;
}

// An insertion sort, since only the few nodes that the last expansion touched are out of place.
void SortedNodeList::sort() {
  const auto isCheaper = [](const Ref<PathNode>& a, const Ref<PathNode>& b) { return a->F() < b->F(); };
  auto stray = _nodeList.begin();
  while ((stray = std::is_sorted_until(stray, _nodeList.end(), isCheaper)) != _nodeList.end()) {
    // Inserts behind nodes of equal F: 24, 30, 24 becomes 24, 24, 30.
    std::rotate(std::upper_bound(_nodeList.begin(), stray, *stray, isCheaper), stray, stray + 1);
  }
}

bool SortedNodeList::Contains(const PathNode& node) const {
  return _nodeKeys.contains(node.PosKey());
}

}  // namespace Tessel
