#pragma once

#include <vector>

#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace Tessel {

// Fades all the particles below it, through the alpha of their materials' "_RenderColor".
class ParticleSystemCtrl : public Component {
 public:
  void Init();
  void OnChangeRate();
  void FadeIn() { CallFade(/*from=*/0, /*to=*/1); }
  void FadeOut() { CallFade(/*from=*/1, /*to=*/0); }

 private:
  struct Part {
    Handle<ParticleSystem> renderer;
    std::vector<Color> authoredColors;  // One for each material.
  };

  void OnEnable() override;
  void OnDisable() override;
  // A fade that is under way takes up the new values.
  void CallFade(float from, float to);
  Task<> Fade2Number();

  std::optional<std::vector<Part>> _allParts;
  float _targetValue = 1;
  float _currValue = 0;
  Handle<Routine> _fade;
  PropertyBlock _block;
};

}  // namespace Tessel
