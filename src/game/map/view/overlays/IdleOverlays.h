#pragma once

#include "game/map/view/overlays/BaseGridAsst.h"

namespace Tessel {

// These overlays have their slots in the ruler, but the game never shows them and they draw nothing.

class LayerGridAsst : public BaseGridAsst {
 public:
  bool Visible() const { return _visible; }
  void SetVisible(bool visible) { _visible = visible; }

 private:
  bool _visible = true;
};

class EditObjAsst : public BaseGridAsst {};
class ItemRootAsst : public BaseGridAsst {};
class BeBlockAsst : public BaseGridAsst {};

}  // namespace Tessel
