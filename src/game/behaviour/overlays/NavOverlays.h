#pragma once

// The developer overlays of the logic grid. None draws without a grid.

#include <optional>

#include "game/behaviour/pathfinding/PathPos.h"
#include "game/map/view/overlays/BaseGridAsst.h"

namespace Tessel {

class MGridCell;
class MGridInfo;

// Paints the grid cell by cell, while it is visible.
class NavGridAsst : public BaseGridAsst {
 public:
  void bindNavData(MGridInfo* grid);
  void SetNavVisible(bool visible) { _navVisible = visible; }
  void doRender(Painter& painter) override;

 private:
  virtual void PaintCell(Painter& painter, int row, int col, const MGridCell& cell) const = 0;

  Handle<MGridInfo> _navData;
  bool _navVisible = false;
};

// Terrain and access, with marks for the cells that objects stand on.
class NavViewAsst : public NavGridAsst {
  void PaintCell(Painter& painter, int row, int col, const MGridCell& cell) const override;
};

class StatisViewAsst : public NavGridAsst {
  void PaintCell(Painter& painter, int row, int col, const MGridCell& cell) const override;
};

// How many objects cover each cell.
class PlaceAsst : public NavGridAsst {
  void PaintCell(Painter& painter, int row, int col, const MGridCell& cell) const override;
};

// The path that a character walks, and pulsing markers for its ends.
class PathViewAsst : public BaseGridAsst {
 public:
  void bindNavData(MGridInfo* grid);
  void setPath(std::optional<GridPath> path) { _path = std::move(path); }
  void setStartPoint(Vec2Int point) { _startPt = point; }
  void setEndPoint(Vec2Int point) { _endPt = point; }
  void clear();
  void doRender(Painter& painter) override;

 private:
  // Empty off the grid.
  std::optional<Vec3> CentreOf(Vec2Int point) const;
  void _drawPath(Painter& painter) const;
  void _drawPoint(Painter& painter, Vec2Int point) const;

  Handle<MGridInfo> _navData;
  std::optional<GridPath> _path;
  std::optional<Vec2Int> _startPt;
  std::optional<Vec2Int> _endPt;
  int _ptState = 0;
};

}  // namespace Tessel
