/*
 * Finds the cheapest walk with an A* search. `FindPath` closes one node after another,
 * `_checkNodeAround` offers the cells around it to `Reach`, and `Reach` records the cheaper way in
 * the open list. `_allNodeMap` holds a reference to the nodes of the running search until
 * `ClearCaches` gives them back to the pool.
 */
#include "game/behaviour/pathfinding/PathNavigation.h"

#include <algorithm>
#include <cstdlib>

#include "game/behaviour/pathfinding/PathNode.h"

namespace Tessel {
namespace {

constexpr int kStraightCost = 10;
constexpr int kDiagonalCost = 14;

// The cost of the walk if nothing stood in the way.
int OpenGroundCost(const PathPos& from, const PathPos& to) {
  const int dx = std::abs(to.X() - from.X());
  const int dy = std::abs(to.Y() - from.Y());
  // For 5 columns and 2 rows this is 10 * 5 + 4 * 2 = 58: two diagonal steps at 14 and three
  // straight ones at 10.
  return kStraightCost * std::max(dx, dy) + (kDiagonalCost - kStraightCost) * std::min(dx, dy);
}

PathDirction _getDirection(const PathPos& from, const PathPos& to) {
  using enum PathDirction;
  const int dx = to.X() - from.X();
  const int dy = to.Y() - from.Y();

  // The longer axis decides, so (5, 2) counts as East; only equal distances give a diagonal.
  if (std::abs(dy) > std::abs(dx)) return dy < 0 ? South : North;
  if (std::abs(dx) > std::abs(dy)) return dx > 0 ? East : West;
  if (dy < 0) return dx < 0 ? WestSouth : EastSouth;
  if (dy > 0) return dx < 0 ? WestNorth : EastNorth;
  return None;
}

GridPath WalkTo(const PathNode& end) {
  GridPath path;
  for (const PathNode* node = &end; node; node = node->SourceNode.Get()) path.push_back(node->Point().toVector());
  std::ranges::reverse(path);
  return path;
}

}  // namespace

void PathNavigation::initOption(int accessTerrain, int minx, int maxx, int miny, int maxy) {
  if (_gridInfo) _gridInfo->initOption(accessTerrain, minx, maxx, miny, maxy);
}

std::optional<GridPath> PathNavigation::FindPath(const PathPos& startPos, const PathPos& endPos) {
  if (!_gridInfo) return std::nullopt;

  _endPos = endPos;
  Ref<PathNode> node = NewNode(startPos);
  // The loop stops at the end cell, or with an empty node once the open list has run dry. If start
  // and end are the same, the path is that one cell.
  for (; node && !node->isSamePos(endPos); node = _openList.popFirst()) {
    _closeKeys.insert(node->PosKey());
    _checkNodeAround(*node, HeadingAt(*node));
  }

  std::optional<GridPath> path;
  if (node) path = WalkTo(*node);
  // Must follow `WalkTo`, since reclaiming wipes the links that it reads.
  ClearCaches();
  return path;
}

Ref<PathNode> PathNavigation::NewNode(const PathPos& pos) {
  return _allNodeMap[pos.PosKey()] = PathNode::applyNode(pos);
}

PathDirction PathNavigation::HeadingAt(const PathNode& node) const {
  // The start has no source, so it heads for the end.
  return node.SourceNode ? _getDirection(node.SourceNode->Point(), node.Point()) : _getDirection(node.Point(), _endPos);
}

void PathNavigation::_checkNodeAround(PathNode& node, PathDirction dir) {
  IMapGridInfo::Neighbors neighbors;
  _gridInfo->getNeighbors(node.X(), node.Y(), dir, neighbors);

  for (const PathPos& neighbor : neighbors) {
    if (neighbor.Valid() && !_closeKeys.contains(neighbor.PosKey())) Reach(neighbor, node);
  }
  // `Reach` appends nodes and lowers costs in place, so the order must be restored before the next
  // `popFirst`.
  _openList.sort();
}

void PathNavigation::Reach(const PathPos& pos, PathNode& from) {
  const int cost = from.G + OpenGroundCost(from.Point(), pos) + pos.AppendCost;
  Ref<PathNode> node = _openList.findNode(pos.PosKey());
  // On a tie the earlier way stays.
  if (node && cost >= node->G) return;

  if (!node) {
    node = NewNode(pos);
    node->H = OpenGroundCost(pos, _endPos);
    _openList.addNode(node.Get());
  }
  node->SourceNode = &from;
  node->G = cost;
}

void PathNavigation::ClearCaches() {
  _openList.clear();
  _closeKeys.clear();
  for (const auto& [key, node] : _allNodeMap) PathNode::reclaimNode(*node);
  _allNodeMap.clear();
}

}  // namespace Tessel
