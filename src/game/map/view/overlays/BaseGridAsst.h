#pragma once

#include "game/Prelude.h"

namespace engine {
class Painter;
}  // namespace engine

namespace Tessel {

class IMLayerGrid;
class MLayerInfo;

// What an overlay may ask of the ruler. Either answer may be empty.
class IMapAsstHub : public Object {
 public:
  virtual Ref<IMLayerGrid> CurrentLayerGrid() const = 0;
  virtual Ref<MLayerInfo> CurrentLayer() const = 0;
};

// A diagnostic overlay, painted over the map. The ruler sets its measures, in world units, before each frame's turn.
class BaseGridAsst : public Object {
 public:
  void bindAsstHub(IMapAsstHub& hub) { _asstHub = &hub; }
  virtual void doRender(Painter& /*painter*/) {}

  int RowCount = 0;
  int ColCount = 0;
  float CellWidth = 0;
  float CellHeight = 0;
  float Xoffset = 0;
  float Yoffset = 0;
  float CamOrthographicSize = 0;

 protected:
  // The outermost grid lines of some cells.
  struct Area {
    int leftcol;
    int rightcol;
    int bottomrow;
    int toprow;
  };

  // Every fourth line is dark.
  void drawAreaIsometricGrid(Painter& painter, const Area& area, Color linecolor) const;
  void drawAreaRectGrid(Painter& painter, const Area& area, Color linecolor) const;
  void FillDiamond(Painter& painter, int row, int col, Color color) const;
  // The bottom corner of a cell.
  Vec3 IsometricCorner(int row, int col) const;

  Handle<IMapAsstHub> _asstHub;

 private:
  using CornerFinder = Vec3 (BaseGridAsst::*)(int row, int col) const;

  Vec3 RectCorner(int row, int col) const;
  void DrawLines(Painter& painter, const Area& area, Color linecolor, CornerFinder corner) const;
};

}  // namespace Tessel
