/*
 * Outlines one cell in the shape of the current layer's grid.
 */
#include "game/map/view/overlays/CursorAsst.h"

#include "game/map/model/layers/MLayerInfo.h"

namespace Tessel {

void CursorAsst::showCursor(int rowidx, int colidx) {
  _visible = true;
  _cursor = {rowidx, colidx};
}

void CursorAsst::doRender(Painter& painter) {
  if (!_visible) return;

  // An area holds lines, not cells, so a single cell reaches from its own index to the next one.
  const Area cell{_cursor.Col, _cursor.Col + 1, _cursor.Row, _cursor.Row + 1};
  const Ref<MLayerInfo> layer = _asstHub->CurrentLayer();
  // Without a layer the outline falls back to the diamond.
  if (!layer || layer->ViewMode() == MViewMode::Isometric) {
    drawAreaIsometricGrid(painter, cell, Color::Green());
  } else {
    drawAreaRectGrid(painter, cell, Color::Green());
  }
}

}  // namespace Tessel
