/*
 * Runs the overlays from the engine's after-camera event. When the scene camera has drawn, each
 * overlay is given the measures of its own grid and paints at once, in the order of the overlay
 * list. The overlays ask their questions about the current layer through the hub that the
 * constructor binds.
 */
#include "game/map/view/overlays/MapGridRuler.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Rendering.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/grid/MGridInfo.h"
#include "game/map/view/MMapView.h"

namespace Tessel {

MapGridRuler::MapGridRuler() {
  for (BaseGridAsst* overlay : _allAssts) overlay->bindAsstHub(*this);
}

void MapGridRuler::bindMap(MMapView* map) {
  _map = map;
  // The handler is added once, however often a map is bound, because a second entry would paint
  // everything twice.
  if (!std::exchange(_inited, true)) Rendering::AfterCamera().Add({this, &MapGridRuler::OnMyPostRender});
}

Ref<IMLayerGrid> MapGridRuler::CurrentLayerGrid() const {
  return _map ? _map->CurrentGrid() : nullptr;
}

Ref<MLayerInfo> MapGridRuler::CurrentLayer() const {
  return _map ? _map->CurrentLayer() : nullptr;
}

void MapGridRuler::OnMyPostRender(Camera& cam, Painter& painter) {
  // The current grid is empty while no map is bound, so that test must come before `_map` is used.
  if (MapCommon::GetSceneCamera() != &cam || !cam.IsOrthographic() || !CurrentLayerGrid() || !_map->Data()) return;

  painter.SetMaterial(MapCommon::GetLineMat());
  for (BaseGridAsst* overlay : _allAssts) {
    const Ref<IMLayerGrid> grid = GridOf(*overlay);
    if (!grid) continue;

    overlay->CellWidth = static_cast<float>(grid->CellWidth()) * MMapConst::VIEW_PIXEL_FACTOR;
    overlay->CellHeight = static_cast<float>(grid->CellHeight()) * MMapConst::VIEW_PIXEL_FACTOR;
    overlay->RowCount = grid->RowCount();
    overlay->ColCount = grid->ColCount();
    overlay->CamOrthographicSize = cam.OrthographicSize();
    overlay->doRender(painter);
  }
}

// Uses `_map` and its data unchecked, relying on the tests at the top of `OnMyPostRender`.
Ref<IMLayerGrid> MapGridRuler::GridOf(const BaseGridAsst& overlay) const {
  if (&overlay == &_fogAsst) return _map->CloudLayer();
  if (&overlay == &_pathAsst) return _map->Data()->LogicGrid();
  return CurrentLayerGrid();
}

}  // namespace Tessel
