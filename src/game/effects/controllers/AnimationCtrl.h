#pragma once

#include "engine/scene/Component.h"
#include "game/effects/controllers/ShaderParameters.h"

namespace Tessel {

// Tells a sprite's shader how to play a sheet of frames, starting from the moment it is switched on.
class AnimationCtrl : public Component {
 public:
  AnimationCtrl();

  void Play();

  void Describe(Fields& fields) override;

  int speed = 0;  // Frames a second.
  int _startAtIndex = 0;

 private:
  void OnEnable() override { Play(); }

  ShaderParameters _parameters;
};

}  // namespace Tessel
