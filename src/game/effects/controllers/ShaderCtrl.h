#pragma once

#include "game/effects/controllers/BaseCtrl.h"
#include "game/effects/controllers/ShaderParameters.h"

namespace Tessel {

// Hands its parameters to the renderer beside it whenever it is switched on. The shader does all the moving, so many
// objects share one material, look different, and cost nothing from frame to frame.
class ShaderCtrl : public BaseCtrl {
 public:
  void Play();

  void Describe(Fields& fields) override { _parameters.Describe(fields); }

 protected:
  // What becomes of the values that others have put on the renderer.
  enum class Others { Dropped, Kept };

  ShaderCtrl(Others others, ShaderParameters parameters) : _parameters(std::move(parameters)), _others(others) {}

  void OnEnable() override { Play(); }
  // Adds what the controller works out itself.
  virtual void WriteState(PropertyBlock& /*block*/) const {}

  ShaderParameters _parameters;

 private:
  Others _others;
  PropertyBlock _block;
};

}  // namespace Tessel
