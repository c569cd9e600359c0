/*
 * Owns the overlays by value, with a list of their addresses that fixes the drawing order, and
 * hands out handles to those that other code may switch. It is also the hub through which they
 * reach the current layer. A map must be bound before anything is painted.
 */
#pragma once

#include "game/Prelude.h"
#include "game/behaviour/overlays/NavOverlays.h"
#include "game/map/view/overlays/CursorAsst.h"
#include "game/map/view/overlays/FogViewAsst.h"
#include "game/map/view/overlays/IdleOverlays.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Tessel {

class MMapView;

// Paints the diagnostic overlays after the map's camera has drawn. In normal play all of them are off.
class MapGridRuler : public IMapAsstHub {
 public:
  MapGridRuler();
  // The overlay list and the overlays' hub handles point into this object, so a copy would go on
  // referring to the original.
  MapGridRuler(const MapGridRuler&) = delete;

  void bindMap(MMapView* map);

  // The method hides the class of the same name in this scope, so the type needs its namespace.
  Handle<Tessel::CursorAsst> CursorAsst() { return &_cursorAsst; }
  Handle<LayerGridAsst> GridAsst() { return &_gridAsst; }
  Handle<NavViewAsst> NavAsst() { return &_navAsst; }
  Handle<FogViewAsst> fogAsst() { return &_fogAsst; }
  Handle<PathViewAsst> PathAsst() { return &_pathAsst; }

  Ref<IMLayerGrid> CurrentLayerGrid() const override;
  Ref<MLayerInfo> CurrentLayer() const override;

 private:
  void OnMyPostRender(Camera& cam, Painter& painter);
  Ref<IMLayerGrid> GridOf(const BaseGridAsst& overlay) const;

  Handle<MMapView> _map;
  bool _inited = false;

  NavViewAsst _navAsst;
  LayerGridAsst _gridAsst;
  Tessel::CursorAsst _cursorAsst;
  EditObjAsst _editAsst;
  ItemRootAsst _itemRootAsst;
  FogViewAsst _fogAsst;
  PathViewAsst _pathAsst;
  StatisViewAsst _statisAsst;
  PlaceAsst _placeAsst;
  BeBlockAsst _beblockeAsst;
  // In drawing order.
  const std::array<BaseGridAsst*, 10> _allAssts{&_navAsst, &_gridAsst, &_cursorAsst, &_editAsst,  &_itemRootAsst,
                                                &_fogAsst, &_pathAsst, &_statisAsst, &_placeAsst, &_beblockeAsst};
};

}  // namespace Tessel
