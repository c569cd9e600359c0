#pragma once

#include "game/Prelude.h"
#include "game/map/model/MDisplay.h"

namespace engine {
class Tilemap;
}

namespace Tessel {

class MSpriteInfo;

// One tile of a layer's tilemap. Its sprite keeps it alive, so it holds the sprite by `Handle`.
// TODO(map/view): declared only as far as the map model calls it.
class MTerrainTile : public Object, public MDisplay {
 public:
  void bindData(MSpriteInfo& /*spinfo*/, Handle<Tilemap> /*map*/) {}
  void updateView() override {}
  void updatePos() override {}
  void disposeView() override {}
  Handle<Node> DisplayObject() override { return nullptr; }
};

}  // namespace Tessel
