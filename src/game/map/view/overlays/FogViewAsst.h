#pragma once

#include "game/map/view/overlays/BaseGridAsst.h"

namespace Tessel {

// Colours each logic block by how far it lies beyond the cleared region.
class FogViewAsst : public BaseGridAsst {
 public:
  void doRender(Painter& painter) override;

  bool NavVisible() const { return _visible; }
  void SetNavVisible(bool visible) { _visible = visible; }

 private:
  bool _visible = false;
};

}  // namespace Tessel
