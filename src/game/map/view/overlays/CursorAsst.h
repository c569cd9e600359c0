/*
 * Holds the cell to outline and a switch for it; showing a cell also turns the switch on, while
 * hiding leaves the cell stored.
 */
#pragma once

#include "game/map/model/GridIndex.h"
#include "game/map/view/overlays/BaseGridAsst.h"

namespace Tessel {

// Outlines the cell under the pointer.
class CursorAsst : public BaseGridAsst {
 public:
  bool CursorVisible() const { return _visible; }
  void SetCursorVisible(bool visible) { _visible = visible; }
  void showCursor(int rowidx, int colidx);
  void doRender(Painter& painter) override;

 private:
  bool _visible = false;
  GridIndex _cursor;
};

}  // namespace Tessel
