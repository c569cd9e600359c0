#pragma once

#include "game/map/view/layers/TilemapLayer.h"

namespace Tessel {

// The ground, in isometric tiles.
class MTerrainLayer : public TilemapLayer {
 public:
  MTerrainLayer() : TilemapLayer(CellLayout::Isometric) {}
};

}  // namespace Tessel
