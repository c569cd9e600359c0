#pragma once

#include "engine/animation/Animator.h"
#include "game/effects/controllers/ShaderCtrl.h"

namespace Tessel {

// A swarm of small pictures that a shader draws on one quad. Clip events may call its fades and `restartPlay` by name.
class CellEffectCtrl : public ShaderCtrl, public AnimationEventListener {
 public:
  // Every call starts a routine of its own, and all of them make for the latest target.
  void Fade(float tranValue);
  void FadeShow();
  void FadeHide();
  void Revert() { Fade(_oriTranValue); }
  // Takes effect when the parameters are next applied.
  void restartPlay();

  void OnColorChange() override { Play(); }
  void OnAnimationEvent(const std::string& name) override;
  void Describe(Fields& fields) override;

  float m_Transparent = 1;
  float m_TimeOffset = RandomTimeOffset();

 protected:
  explicit CellEffectCtrl(std::initializer_list<ShaderParameters::Parameter> own);

  void OnCreate() override { _oriTranValue = _targetTranValue = m_Transparent; }
  void OnStart() override;
  void WriteState(PropertyBlock& block) const override;

 private:
  Task<> _doFade();

  float _oriTranValue = 0;
  float _targetTranValue = 1;
};

// Cells that rise in a column: smoke, steam, flames.
class EffectCrtl : public CellEffectCtrl {
 public:
  EffectCrtl();
};

// Templates use either name.
class ParicleCrtl : public EffectCrtl {};

// Cells that circle their node and pulse. The only one of the family that shows the tween colour.
class EncicleEffectCrtl : public CellEffectCtrl {
 public:
  EncicleEffectCrtl();

 protected:
  void WriteState(PropertyBlock& block) const override;
};

// Cells that are thrown in a direction, slow down and fall.
class EmittingCtrl : public CellEffectCtrl {
 public:
  EmittingCtrl();
};

}  // namespace Tessel
