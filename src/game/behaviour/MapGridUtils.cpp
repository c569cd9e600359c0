#include "game/behaviour/MapGridUtils.h"

#include <array>

#include "engine/base/Random.h"
#include "game/map/model/grid/MGridInfo.h"

namespace Tessel {

namespace {

struct Way {
  int rowStep;
  int colStep;
  int clearance;  // Cells that must be free beyond the walk's end.
};

// Opposite ways differ in the lowest bit of their index.
constexpr Way kWays[] = {{-1, 0, 4}, {1, 0, 2}, {0, -1, 4}, {0, 1, 2}};
constexpr int kShuffleRounds = 10;

// Each shuffle goes on from the order before it.
std::array<int, 4> wayOrder = {0, 1, 2, 3};

void _randomShiftDirections() {
  for (int round = 0; round < kShuffleRounds; ++round) {
    if (const int pick = Random::Shared().Next(3); pick > 0) std::swap(wayOrder[0], wayOrder[pick + 1]);
  }
}

void _specialDirections(int row, int col, int orgRow, int orgCol) {
  int first = orgRow < row ? 0 : 1;
  int second = orgCol < col ? 2 : 3;
  if (Random::Shared().Next(100) >= 50) std::swap(first, second);
  wayOrder = {first, second, first ^ 1, second ^ 1};
}

}  // namespace

bool MapGridUtils::detectSimplePath(const MGridInfo& grid, int rowidx, int colidx, int targetRowIdx, int targetColIdx,
                                    int minDist, int maxDist, int movingScope, int chooseOption, GridPath& path) {
  const auto isOpen = [&](Vec2Int cell, bool ignoreTerrain = false) {
    return isAccessible(grid, cell.y, cell.x, grid.EntryTerrainTag(), ignoreTerrain, chooseOption != 0);
  };
  const Vec2Int start(colidx, rowidx);
  const bool startOk = isOpen(start, /*ignoreTerrain=*/true);
  // Without a scope there is no home to keep to, and the target is whatever the caller has passed.
  const bool targetOk = movingScope < 1 || isOpen({targetColIdx, targetRowIdx});

  if (movingScope < 1 || std::abs(targetRowIdx - rowidx) + std::abs(targetColIdx - colidx) < movingScope) {
    _randomShiftDirections();
  } else {
    _specialDirections(rowidx, colidx, targetRowIdx, targetColIdx);
  }
  const int length = minDist + Random::Shared().Next(maxDist - minDist) + 1;

  for (const int index : wayOrder) {
    const Way& way = kWays[index];
    const Vec2Int step(way.colStep, way.rowStep);
    const int fullRun = length + way.clearance;

    // A creature that stands inside an object walks out through it.
    int run = 0;
    while (run < fullRun && (!startOk || isOpen(start + step * (run + 1)))) ++run;
    const bool fits = run == fullRun ? targetOk && isOpen(start + step * run) : run + 1 >= way.clearance + minDist;
    if (!fits) continue;

    path.clear();
    for (int i = 0; i <= run - way.clearance; ++i) path.push_back(start + step * i);
    return true;
  }
  path.clear();
  return false;
}

bool MapGridUtils::isAccessible(const MGridInfo& grid, int rowidx, int colidx, uint8_t srcTerrainTag,
                                bool ignoreTerrain, bool openArea) {
  const Ref<MGridCell> cell = grid.getCell(rowidx, colidx);
  if (!cell || cell->AccessTag() != 0) return false;
  if (openArea ? cell->LocalPassStamp() > 0 : cell->LocalPassTag() != 0) return false;
  return ignoreTerrain || cell->LocalTerrainTag() == srcTerrainTag;
}

}  // namespace Tessel
