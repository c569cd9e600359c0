#pragma once

#include "game/Prelude.h"
#include "game/map/view/DisplayComponent.h"

namespace Tessel {

class MFuncPoint;
class MMapInfo;

// The pin and the sound of a function point.
// TODO(map/view): declared only as far as the map model calls it.
class MPinView : public DisplayComponent {
 public:
  void bindData(MFuncPoint& /*pdata*/, MMapInfo& /*map*/) {}
  void Breathe() {}
  void EndBreathe() {}
};

}  // namespace Tessel
