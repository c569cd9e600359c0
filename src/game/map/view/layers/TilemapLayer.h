#pragma once

#include "engine/render/Tilemap.h"
#include "game/map/view/layers/LayerDisplay.h"

namespace Tessel {

// A layer whose sprites are the tiles of one tilemap.
class TilemapLayer : public LayerDisplay {
 public:
  void updateView() override;
  // Empty before the first update.
  Handle<Tilemap> Map() const { return _map; }
  // Applies the material of the layer's type, if there is one.
  void ChangeMat();

 protected:
  explicit TilemapLayer(CellLayout layout) : _layout(layout) {}

 private:
  CellLayout _layout;
  Handle<Tilemap> _map;
};

}  // namespace Tessel
