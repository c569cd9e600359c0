#pragma once

#include "game/Prelude.h"
#include "game/map/view/DisplayComponent.h"

namespace Tessel {

class MDecoEffectInfo;

// The view of one ambient creature.
// TODO(map/view): declared only as far as the map model calls it.
class MDecoEffectDisplay : public DisplayComponent {
 public:
  void bindData(MDecoEffectInfo& /*info*/) {}
};

}  // namespace Tessel
