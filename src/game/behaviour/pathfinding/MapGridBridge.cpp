/*
 * Tells the path search which cells around a given one can be walked, reading them from the bound
 * map. `initOption` stores the tag and the window that `WalkableAt` tests against, so it must run
 * before `getNeighbors`, which packs the cells that pass into the front slots.
 */
#include "game/behaviour/pathfinding/MapGridBridge.h"

#include "game/map/model/grid/MGridInfo.h"

namespace Tessel {
namespace {

// Ten straight steps: a walker goes well out of its way before it passes through an object.
constexpr int kCostUnderObject = 100;

// Indexed by the value of `PathDirction`, so the order here must follow the enum.
const std::array<Vec2Int, 9> kOffsets = {
    {{0, 0}, {-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

}  // namespace

Vec2Int MapGridBridge::getCellGridOffset(PathDirction dir) {
  return ElementOr(kOffsets, static_cast<int>(dir));
}

void MapGridBridge::bindMap(MGridInfo* map) {
  _map = map;
}

void MapGridBridge::initOption(int accessTerrain, int minx, int maxx, int miny, int maxy) {
  _accessTerrain = accessTerrain;
  _windowMin = {minx, miny};
  _windowMax = {maxx, maxy};
}

void MapGridBridge::getNeighbors(int x, int y, PathDirction dir, Neighbors& slots) const {
  if (!_map) return;

  size_t filled = 0;
  const auto tryStep = [&](Vec2Int step) {
    // The zero step would offer the cell itself as its own neighbour.
    if (step == Vec2Int(0, 0)) return;
    if (const auto neighbour = WalkableAt(Vec2Int(x, y) + step)) slots[filled++] = *neighbour;
  };

  const Vec2Int preferred = getCellGridOffset(dir);
  tryStep(preferred);
  for (const Vec2Int step : kOffsets) {
    if (step != preferred) tryStep(step);
  }
}

std::optional<PathPos> MapGridBridge::WalkableAt(Vec2Int at) const {
  if (at.x < _windowMin.x || at.x > _windowMax.x || at.y < _windowMin.y || at.y > _windowMax.y) return std::nullopt;

  const auto cell = _map->getCell(at.y, at.x);
  if (!cell || cell->PassTag() != _accessTerrain) return std::nullopt;

  PathPos pos;
  pos.initPos(at.x, at.y);
  // A covered cell stays walkable but dear: a straight step onto it costs 10 + 100.
  if (cell->LocalPassStamp() > 0 && cell->NavCostTag() > 0) pos.AppendCost = kCostUnderObject;
  return pos;
}

}  // namespace Tessel
