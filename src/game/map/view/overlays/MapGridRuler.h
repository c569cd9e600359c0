#pragma once

#include "game/Prelude.h"

namespace Tessel {

class MMapView;
class MGridInfo;

// The developer's overlays of the map grid.
// TODO(map/view)
class MapGridRuler : public Object {
 public:
  struct Overlay : Object {
    void SetVisible(bool visible) {}
    void bindNavData(MGridInfo* grid) {}
    void SetNavVisible(bool visible) {}
    bool CursorVisible() const { return false; }
    void SetCursorVisible(bool visible) {}
    void showCursor(int row, int col) {}
  };
  void bindMap(MMapView* view) {}
  Ref<Overlay> GridAsst() const { return MakeRef<Overlay>(); }
  Ref<Overlay> NavAsst() const { return MakeRef<Overlay>(); }
  Ref<Overlay> PathAsst() const { return MakeRef<Overlay>(); }
  Ref<Overlay> CursorAsst() const { return MakeRef<Overlay>(); }
};

}  // namespace Tessel
