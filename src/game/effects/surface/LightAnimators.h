#pragma once

#include "game/effects/controllers/ShaderCtrl.h"

namespace Tessel {

// A glow that breathes: the shader Surface/Flare.
class GLightFlareCrtl : public ShaderCtrl {
 public:
  GLightFlareCrtl();

 private:
  void OnEnable() override;
  void WriteState(PropertyBlock& block) const override { block.SetFloat("_TimeOffset", m_TimeOffset); }

  float m_TimeOffset = 0;
};

// Shafts of light: the shader Surface/SunRays.
struct GSunRayCrtl : ShaderCtrl {
  GSunRayCrtl();
};

}  // namespace Tessel
