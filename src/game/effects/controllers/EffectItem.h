#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Destroys a one-shot effect when its time has run out, or as soon as it is hidden.
class EffectItem : public Component {
 public:
  // Seconds; 0 or less is no limit.
  void Init(float time) { _time = time; }
  void Dispose();

 private:
  void OnUpdate() override;
  void OnDisable() override;

  float _time = 0;
};

}  // namespace Tessel
