#pragma once

#include "engine/scene/Component.h"
#include "game/effects/controllers/ShaderParameters.h"

namespace Tessel {

// Tints a sprite and lets it sway about its bottom edge. Direction 5.57, power 0.03 and speed 4.62 suit palm leaves.
class SceneSpriteCrtl : public Component {
 public:
  // Finds the sprite's bottom edge anew, then plays.
  void OnChangeProperty();
  void Play();

  void Describe(Fields& fields) override { _parameters.Describe(fields); }

 private:
  void OnEnable() override;

  ShaderParameters _parameters{
      {"m_Color", Color::White()}, {"m_SwingDirection", 0}, {"m_SwingPower", 0}, {"m_SwingSpeed", 0}};
  float m_SwingVoffset = 0;
  bool _hasGet = false;
};

}  // namespace Tessel
