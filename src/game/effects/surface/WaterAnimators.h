#pragma once

#include "game/effects/controllers/ShaderCtrl.h"

namespace Tessel {

// The controllers of moving water. What their parameters do is told in the shader that each one names.

// A wave that runs up a shore and draws back: Surface/ShoalWave.
class GShoalWave : public ShaderCtrl {
 public:
  GShoalWave();

 private:
  void OnEnable() override;
  void WriteState(PropertyBlock& block) const override { block.SetFloat("_TimeSeed", m_TimeSeed); }

  float m_TimeSeed = 0;
};

// Surface/RippleRings.
struct RipplingUVAniCrtl : ShaderCtrl {
  RipplingUVAniCrtl();
};

// Surface/River.
struct RiverFlowCrtl : ShaderCtrl {
  RiverFlowCrtl();
};

// Surface/DirectedFlow.
struct DirectionUVAniCrtl : ShaderCtrl {
  DirectionUVAniCrtl();
};

// Surface/DistortedFlow.
struct DistortFlowCrtl : ShaderCtrl {
  DistortFlowCrtl();
};

// Surface/Scrolling.
struct DistortUVAniCrtl : ShaderCtrl {
  DistortUVAniCrtl();
};

// Surface/Turbulence.
struct ChaosFluidCrtl : ShaderCtrl {
  ChaosFluidCrtl();
};

// Surface/ReefRipple.
struct GReefRippleCrtl : ShaderCtrl {
  GReefRippleCrtl();
};

// Surface/ShoalSpray.
struct GShoalSprayCrtl : ShaderCtrl {
  GShoalSprayCrtl();
};

}  // namespace Tessel
