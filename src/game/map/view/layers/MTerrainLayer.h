#pragma once

#include "game/Prelude.h"
#include "game/map/view/DisplayComponent.h"

namespace engine {
class Tilemap;
}

namespace Tessel {

class MLayerInfo;

// The tilemap of a terrain layer.
// TODO(map/view): declared only as far as the map model calls it.
class MTerrainLayer : public DisplayComponent {
 public:
  void bindData(MLayerInfo& /*layer*/) {}
  Handle<Tilemap> Map() const { return nullptr; }
};

}  // namespace Tessel
