#pragma once

#include "engine/base/Task.h"
#include "engine/render/PropertyBlock.h"
#include "game/map/view/components/IComp.h"

namespace Tessel {

// Eases how strongly a model is lit at night towards the colour factor of its sprite.
class NightComp : public IComp {
 public:
  void InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) override;
  void Dispose() override;
  void UpdateDisplay() override;

  // For whoever replaces all of a renderer's values: carries its night light over into `block`.
  static void KeepColorFactor(const Renderer& renderer, PropertyBlock& block);

 private:
  void genTargetValue();
  void UpdateRenderers(float value);
  static Task<> UpdateToTargetColor(Ref<NightComp> self);

  Handle<MapResRender> _render;
  Handle<MBaseSpriteInfo> _baseInfo;
  float _currValue = 0;
  float _targetValue = 0;
  Handle<Routine> _transition;
  PropertyBlock _block;
};

}  // namespace Tessel
