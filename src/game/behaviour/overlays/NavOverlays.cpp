/*
 * Draws debugging layers over the logic grid, working only from the grid that was last bound. The
 * cell overlays share one `doRender`, which walks rows and columns and hands the cells it finds to
 * the subclass's `PaintCell`; that picks a colour from the cell's tags. The path overlay keeps its
 * own path and end points and turns them from cells into positions at each draw, so a new grid
 * takes effect at once.
 */
#include "game/behaviour/overlays/NavOverlays.h"

#include "engine/render/Painter.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/grid/MGridInfo.h"

namespace Tessel {

namespace {

constexpr Color kTerrainColors[] = {
    {0.35f, 0.6f, 0.28f, 0.2f}, {0.44f, 0.53f, 0.95f, 0.2f}, {0.9f, 0.9f, 0.95f, 0.2f}, {0.45f, 0.32f, 0.03f, 0.2f}};
constexpr Color kStampColors[] = {{0, 0, 0, 0.2f}, {0, 0, 1, 0.5f}, {0, 0, 1, 0.5f}, {1, 1, 0, 0.5f}, {1, 0, 0, 0.5f}};
constexpr Color kNearlyReachableColor{1, 0.5f, 0.3f, 0.75f};
constexpr Color kUnreachableColor{1, 0.3f, 0.2f, 0.75f};
constexpr Color kObjectColor{0.95f, 0.9f, 0.8f, 0.4f};
constexpr Color kCoveredColor{0.5f, 0.5f, 0.5f, 0.5f};
constexpr Color kStatisColor{0.8f, 0.8f, 0.2f, 0.5f};
constexpr Color kPointColor{0.8f, 1, 0, 0.8f};
constexpr Color kInvalidPointColor{1, 0.5f, 0, 0.8f};

constexpr float kObjectMarkShare = 0.24f;
constexpr int kBreathFrames = 20;
constexpr float kSmallMarker = 0.06f;
constexpr float kLargeMarker = 0.16f;

// Counts start at 1, and the last colour serves all higher ones.
template <size_t kCount>
Color ColorOf(const Color (&colors)[kCount], size_t count) {
  // A count of 1 takes entry 0; with five colours, a count of 9 is cut to 5 and takes entry 4. A
  // count of 0 would wrap round to a huge index, so callers must test for more than zero first.
  return colors[std::min(count, kCount) - 1];
}

}  // namespace

void NavGridAsst::bindNavData(MGridInfo* grid) {
  _navData = grid;
}

void NavGridAsst::doRender(Painter& painter) {
  if (!_navVisible || !_navData) return;

  for (int row = 0; row < _navData->RowCount(); ++row) {
    for (int col = 0; col < _navData->ColCount(); ++col) {
      if (const Ref<MGridCell> cell = _navData->getCell(row, col)) PaintCell(painter, row, col, *cell);
    }
  }
}

void NavViewAsst::PaintCell(Painter& painter, int row, int col, const MGridCell& cell) const {
  // A cell gets one ground colour at most: an access tag hides the terrain tint.
  if (cell.AccessTag() > 0) {
    FillDiamond(painter, row, col,
                cell.AccessTag() < MMapConst::OB_ACCESS_STEP_COUNT ? kNearlyReachableColor : kUnreachableColor);
  } else if (cell.LocalTerrainTag() > 0) {
    FillDiamond(painter, row, col, ColorOf(kTerrainColors, cell.LocalTerrainTag()));
  }

  if (cell.ObjectTag() > 0) {
    const Vec3 right(CellWidth * kObjectMarkShare, 0, 0);
    const Vec3 up(0, CellHeight * kObjectMarkShare, 0);
    // Twice 0.24 puts the centre 0.48 of a cell height from the corner, close to the middle. The
    // mark is drawn after the ground so that it lies on top.
    const Vec3 centre = IsometricCorner(row, col) + up * 2.0f;
    painter.DrawQuad(centre - right, centre - up, centre + right, centre + up, kObjectColor);
  } else if (cell.LocalPassStamp() > 0) {
    FillDiamond(painter, row, col, kCoveredColor);
  }
}

void StatisViewAsst::PaintCell(Painter& painter, int row, int col, const MGridCell& cell) const {
  if (cell.isStatis()) FillDiamond(painter, row, col, kStatisColor);
}

void PlaceAsst::PaintCell(Painter& painter, int row, int col, const MGridCell& cell) const {
  // Two and three objects share a colour, and from five on it no longer changes.
  if (cell.LocalPassStamp() > 0) FillDiamond(painter, row, col, ColorOf(kStampColors, cell.LocalPassStamp()));
}

void PathViewAsst::bindNavData(MGridInfo* grid) {
  _navData = grid;
}

void PathViewAsst::clear() {
  _path.reset();
  _startPt.reset();
  _endPt.reset();
}

void PathViewAsst::doRender(Painter& painter) {
  if (!_navData) return;

  // The counter runs from 0 to 40 and then starts over, so a pulse lasts 41 draws: 20 with the
  // small marker and 21 with the large one.
  if (++_ptState > 2 * kBreathFrames) _ptState = 0;
  if (_path) _drawPath(painter);
  if (_startPt) _drawPoint(painter, *_startPt);
  if (_endPt) _drawPoint(painter, *_endPt);
}

std::optional<Vec3> PathViewAsst::CentreOf(Vec2Int point) const {
  // Points are (column, row) but the grid takes the row first, hence y before x. Callers must have
  // checked that a grid is bound.
  if (!_navData->getCell(point.y, point.x)) return std::nullopt;
  return IsometricCorner(point.y, point.x) + Vec3(0, CellHeight / 2, 0);
}

void PathViewAsst::_drawPath(Painter& painter) const {
  std::optional<Vec3> from;
  for (const Vec2Int point : *_path) {
    const std::optional<Vec3> to = CentreOf(point);
    if (from && to) painter.DrawLine(*from, *to, Color::Yellow());
    // An empty position is carried on too, so a point off the grid leaves a gap instead of joining
    // its two neighbours.
    from = to;
  }
}

void PathViewAsst::_drawPoint(Painter& painter, Vec2Int point) const {
  const std::optional<Vec3> centre = CentreOf(point);
  if (!centre) return;

  const float half = _ptState < kBreathFrames ? kSmallMarker : kLargeMarker;
  const Vec3 rising(half, half, 0);
  const Vec3 falling(half, -half, 0);
  // The corners go round a square of side 2 * `half`, so 0.12 or 0.32. The colour shows whether a
  // path is set.
  painter.DrawQuad(*centre - rising, *centre + falling, *centre + rising, *centre - falling,
                   _path ? kPointColor : kInvalidPointColor);
}

}  // namespace Tessel
