#pragma once

#include "game/Prelude.h"
#include "game/map/view/DisplayComponent.h"

namespace Tessel {

class MLayerCloud;

// The parent of the fog views.
// TODO(map/view): declared only as far as the map model calls it.
class MMapLayerCloud : public DisplayComponent {
 public:
  void bindData(MLayerCloud& /*layer*/) {}
};

}  // namespace Tessel
