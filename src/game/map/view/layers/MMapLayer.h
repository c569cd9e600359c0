#pragma once

#include "game/Prelude.h"
#include "game/map/view/DisplayComponent.h"

namespace Tessel {

class MLayerInfo;

// The view of a sprite layer.
// TODO(map/view): declared only as far as the map model calls it.
class MMapLayer : public DisplayComponent {
 public:
  void bindData(MLayerInfo& /*layer*/) {}
};

}  // namespace Tessel
