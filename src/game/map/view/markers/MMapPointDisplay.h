#pragma once

#include "game/Prelude.h"
#include "game/map/view/DisplayComponent.h"

namespace Tessel {

class MPointOutInfo;

// The effect that shows a point-out marker.
// TODO(map/view): declared only as far as the map model calls it.
class MMapPointDisplay : public DisplayComponent {
 public:
  void bindData(MPointOutInfo& /*point*/) {}
};

}  // namespace Tessel
