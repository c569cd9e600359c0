#pragma once

#include "game/effects/controllers/BaseCtrl.h"

namespace Tessel {

// Fades the particles below it.
// TODO(effects)
class ParticleSystemCtrl : public BaseCtrl {
 public:
  void FadeIn() {}
  void FadeOut() {}
};

}  // namespace Tessel
