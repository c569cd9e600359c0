#pragma once

#include "game/behaviour/pathfinding/PathPos.h"
#include "game/map/view/overlays/BaseGridAsst.h"

namespace Tessel {

class MGridInfo;

// The overlays that show the logic grid and a walker's path.
// TODO(behaviour)
class NavViewAsst : public BaseGridAsst {
 public:
  void bindNavData(MGridInfo* grid) {}
  void SetNavVisible(bool visible) {}
};

class PathViewAsst : public BaseGridAsst {
 public:
  void bindNavData(MGridInfo* grid) {}

  void setPath(const std::optional<GridPath>& path) {}
};

class StatisViewAsst : public BaseGridAsst {};
class PlaceAsst : public BaseGridAsst {};

}  // namespace Tessel
