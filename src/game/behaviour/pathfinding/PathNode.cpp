/*
 * Lends path nodes from a shared pool and takes them back wiped.
 */
#include "game/behaviour/pathfinding/PathNode.h"

#include "game/framework/containers/ObjectPool.h"

namespace Tessel {

Ref<PathNode> PathNode::applyNode(const PathPos& pos) {
  auto node = ObjectPool<PathNode>::Shared().Get();
  node->_point = pos;
  return node;
}

void PathNode::reclaimNode(PathNode& node) {
  // `applyNode` sets only the point, so old costs must go here.
  node = PathNode();
  ObjectPool<PathNode>::Shared().Recyle(&node);
}

}  // namespace Tessel
