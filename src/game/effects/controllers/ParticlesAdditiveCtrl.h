#pragma once

#include "game/effects/controllers/ShaderCtrl.h"

namespace Tessel {

struct BlendConstant {
  static constexpr int BLEND_ALPHA = 0;
  static constexpr int BLEND_ADDITIVE = 1;
};

// Lets panel fades and the selection effect reach a glow or additive particles.
class ParticlesAdditiveCtrl : public ShaderCtrl {
 public:
  ParticlesAdditiveCtrl() : ShaderCtrl(Others::Kept, {}) {}

  void OnColorChange() override { Play(); }

 private:
  void WriteState(PropertyBlock& block) const override;
};

}  // namespace Tessel
