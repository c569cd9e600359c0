// The game's one path search, and the limits that it is run with.

#include <cstdlib>
#include <utility>

#include "game/behaviour/pathfinding/MapGridBridge.h"
#include "game/behaviour/pathfinding/PathNavigation.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"

namespace Tessel {
namespace {

constexpr int kLimitWhenUnset = 2048;

Ref<PathNavigation> navigation;
Ref<MapGridBridge> mapNavBridge;

int Distance(Vec2Int from, Vec2Int to) {
  return std::abs(from.x - to.x) + std::abs(from.y - to.y);
}

// Sums the gaps between neighbouring points, so a path that lists just its corners is measured
// rightly too: (0,0), (0,4), (3,4) gives 7. Empty and single-point paths have length 0.
int LengthOf(const GridPath& path) {
  int length = 0;
  for (size_t index = 1; index < path.size(); ++index) length += Distance(path[index - 1], path[index]);
  return length;
}

}  // namespace

void MapCommon::InitNavGrid() {
  if (navigation) return;

  navigation = MakeRef<PathNavigation>();
  mapNavBridge = MakeRef<MapGridBridge>();
  navigation->initNavGrid(mapNavBridge.Get());
}

void MapCommon::BindGridData(MGridInfo* info) {
  // Creates the bridge if need be, as the next line dereferences it.
  InitNavGrid();
  mapNavBridge->bindMap(info);
}

std::optional<GridPath> MapCommon::PathFinding(const PathPos& startPt, const PathPos& endPt) {
  return PathFinding(startPt, endPt, MapHelper::GetPathLimitLength());
}

std::optional<GridPath> MapCommon::PathFinding(const PathPos& startPt, const PathPos& endPt, int limit) {
  if (limit < 1) limit = kLimitWhenUnset;
  // No walk is shorter than this distance, so hopeless searches end early. With a limit of 10,
  // ends 9 apart are searched and ends 10 apart are refused.
  if (!navigation || Distance(startPt.toVector(), endPt.toVector()) >= limit) return std::nullopt;

  const Vec2Int middle = (startPt.toVector() + endPt.toVector()) / 2;
  // A walk within the limit stays within half of it from the midpoint; the extra cell makes up for
  // the integer division above. A limit of 10 gives a reach of 6.
  const int reach = CeilToInt(limit * 0.5) + 1;
  navigation->initOption(startPt.TerrainType, middle.x - reach, middle.x + reach, middle.y - reach, middle.y + reach);

  auto path = navigation->FindPath(startPt, endPt);
  // The search box also has room for winding paths longer than the limit, so the result is
  // measured again.
  if (path && LengthOf(*path) > limit) return std::nullopt;
  return path;
}

}  // namespace Tessel
