#pragma once

#include <optional>
#include <unordered_map>
#include <unordered_set>

#include "game/Prelude.h"
#include "game/behaviour/pathfinding/IMapGridInfo.h"
#include "game/behaviour/pathfinding/SortedNodeList.h"

namespace Tessel {

// The A* search for a walk from cell to cell in eight directions. Among equal walks it prefers the one that goes on
// straight.
class PathNavigation : public Object {
 public:
  void initNavGrid(IMapGridInfo* grid) { _gridInfo = grid; }
  void initOption(int accessTerrain, int minx, int maxx, int miny, int maxy);
  // Includes both ends.
  std::optional<GridPath> FindPath(const PathPos& startPos, const PathPos& endPos);

 private:
  Ref<PathNode> NewNode(const PathPos& pos);
  PathDirction HeadingAt(const PathNode& node) const;
  void _checkNodeAround(PathNode& node, PathDirction dir);
  void Reach(const PathPos& pos, PathNode& from);
  void ClearCaches();

  Ref<IMapGridInfo> _gridInfo;
  SortedNodeList _openList;
  std::unordered_set<int> _closeKeys;
  std::unordered_map<int, Ref<PathNode>> _allNodeMap;
  PathPos _endPos;
};

}  // namespace Tessel
