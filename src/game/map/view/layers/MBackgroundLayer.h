#pragma once

#include "game/map/view/layers/TilemapLayer.h"

namespace Tessel {

// What lies behind the ground, in rectangular tiles.
class MBackgroundLayer : public TilemapLayer {
 public:
  MBackgroundLayer() : TilemapLayer(CellLayout::Rectangular) {}
};

}  // namespace Tessel
