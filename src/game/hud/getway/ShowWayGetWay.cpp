/*
 * Turns the function points of one path into a trail of markers over its fogged cells. DoFind
 * orders the points, joins them into cells, drops those in the open and starts a routine on the
 * current map. That routine marks the trail over several frames, moves the camera to its end and
 * hands the cells to PointAtTheWayTo.
 */
#include "game/hud/getway/ShowWayGetWay.h"

#include <algorithm>

#include "game/hud/getway/GetWayMoudule.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/points/MFuncPoint.h"
#include "game/map/view/MMapView.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

// Twelve cells get markers at 0, 5 and 10, and the end marker at 11.
constexpr int kCellsPerMarker = 5;

int StepTowards(int from, int to) {
  // Each comparison counts as 0 or 1: from 3 to 7 gives 4, from 7 to 3 gives 6, and equal values
  // stay.
  return from + (to > from) - (to < from);
}

// Returns where it stands.
Vec2 PlaceMarker(PointType type, GridIndex cell) {
  const Vec2 position = MapHelper::CurMapData()->AnchorOf(cell.Row, cell.Col) * MMapConst::VIEW_PIXEL_FACTOR;
  MapHelper::CurMap()->addPointOut(type, position, WayFindData::kUsualLightTime, /*delay=*/0, /*ignoreTime=*/false);
  return position;
}

}  // namespace

std::vector<GridIndex> ShowWayGetWay::GetAllPoints(const std::vector<GridIndex>& corners) {
  std::vector<GridIndex> cells;
  // Fewer than two corners make no leg, so DoFind then reports nothing found.
  for (int i = 1; i < Count(corners); ++i) {
    std::ranges::copy(Get2PointLine(corners[i - 1], corners[i]), std::back_inserter(cells));
  }
  return cells;
}

std::vector<GridIndex> ShowWayGetWay::Get2PointLine(GridIndex start, GridIndex end) {
  // From {0, 0} to {2, 4} the line runs {0, 0}, {1, 1}, {2, 2}, {2, 3}, {2, 4}.
  std::vector<GridIndex> line{start};
  while (line.back() != end)
    line.push_back({StepTowards(line.back().Row, end.Row), StepTowards(line.back().Col, end.Col)});
  return line;
}

void ShowWayGetWay::DoFind() {
  if (_routine) return;

  auto points = MapHelper::CurMapData()->FindFuncPointByTypeAndPathId(MFuncType::FindPath, _data.targetId);
  std::ranges::stable_sort(points, {}, [](const auto& point) { return point->PathIndex; });
  std::vector<GridIndex> corners;
  for (const Ref<MFuncPoint>& point : points) corners.push_back({point->RowIndex(), point->ColIndex()});

  std::vector<GridIndex> cells = GetAllPoints(corners);
  std::erase_if(cells, [](GridIndex cell) { return !MapCommon::IsFogAtPoint(cell.Row, cell.Col); });
  SetFind(!cells.empty());
  // The trail ends with its map.
  if (!cells.empty()) _routine = Spawn(MapHelper::CurMap().Get(), DelayShowPoint(std::move(cells)));
}

// Takes the cells by value because they must outlive DoFind across the frames. They must not be
// empty, as back() is read below.
Task<> ShowWayGetWay::DelayShowPoint(std::vector<GridIndex> cells) {
  HidePoint(PointType::PointTag);
  HidePoint(PointType::PointTagEnd);
  for (int i = 0; i < Count(cells); i += kCellsPerMarker) {
    PlaceMarker(PointType::PointTag, cells[i]);
    co_await NextFrame();
  }

  const Vec2 end = PlaceMarker(PointType::PointTagEnd, cells.back());
  GameWorld::GetIns().ViewPosition(Vec3(end, 0), kCameraSeconds);
  PointAtTheWayTo(std::move(cells));
}

}  // namespace Tessel
