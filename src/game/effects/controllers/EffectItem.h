#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Destroys its node when its time has run out.
// TODO(effects)
class EffectItem : public Component {
 public:
  void Init(float time) {}
};

}  // namespace Tessel
