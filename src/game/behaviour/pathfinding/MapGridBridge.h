#pragma once

#include <optional>

#include "game/Prelude.h"
#include "game/behaviour/pathfinding/IMapGridInfo.h"

namespace Tessel {

class MGridInfo;

// Shows the logic grid of the loaded map to the path search.
class MapGridBridge : public IMapGridInfo {
 public:
  static Vec2Int getCellGridOffset(PathDirction dir);

  void bindMap(MGridInfo* map);
  void initOption(int accessTerrain, int minx, int maxx, int miny, int maxy) override;
  void getNeighbors(int x, int y, PathDirction dir, Neighbors& slots) const override;

 private:
  std::optional<PathPos> WalkableAt(Vec2Int at) const;

  Handle<MGridInfo> _map;
  int _accessTerrain = 0;
  Vec2Int _windowMin;
  Vec2Int _windowMax;
};

}  // namespace Tessel
