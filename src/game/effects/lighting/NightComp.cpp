/*
 * Fades the night property of a model's renderers towards its sprite's colour factor.
 * UpdateDisplay() sets the target and starts a routine that moves _currValue a step per frame and
 * writes it to the renderers. Only renderers whose material has the property are touched, and
 * nothing is written while night is off.
 */
#include "game/effects/lighting/NightComp.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/framework/core/TesselGame.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/sprites/MapResRender.h"

namespace Tessel {
namespace {

constexpr float kStepPerFrame = 0.01f;
constexpr float kFullyLit = 1;

bool IsLitAtNight(const Renderer& renderer) {
  const Ref<Material> material = renderer.SharedMaterial();
  return material && material->HasProperty(MMapConst::NIGHT_PROPERTY);
}

}  // namespace

void NightComp::InitComp(MapResRender& render, Node*, MBaseSpriteInfo* info) {
  _render = &render;
  _baseInfo = info;
  genTargetValue();
  UpdateRenderers(_targetValue);
  UpdateDisplay();
}

void NightComp::Dispose() {
  // Needs _render, so it comes before the handle is cleared. Clearing it also ends a running fade.
  if (_render) UpdateRenderers(0);
  _render = nullptr;
  _baseInfo = nullptr;
}

void NightComp::UpdateDisplay() {
  if (!_render || !MapCommon::ScreenNightActive) return;

  genTargetValue();
  // A running routine reads _targetValue on every pass and so turns to a new target by itself; a
  // second one would double the speed.
  if (!_transition) _transition = TesselGame::Instance().StartRoutine(UpdateToTargetColor(this));

  const Handle<MSpriteInfo> sprite = _baseInfo.As<MSpriteInfo>();
  if (sprite && sprite->IsEditting()) {
    _currValue = _targetValue = kFullyLit;
    UpdateRenderers(kFullyLit);
  }
}

void NightComp::KeepColorFactor(const Renderer& renderer, PropertyBlock& block) {
  if (!MapCommon::ScreenNightActive || !IsLitAtNight(renderer)) return;

  block.SetFloat(MMapConst::NIGHT_PROPERTY, renderer.GetPropertyBlock().GetFloat(MMapConst::NIGHT_PROPERTY));
}

void NightComp::genTargetValue() {
  if (_baseInfo) _targetValue = Clamp01(_baseInfo->ColorFactor());
}

void NightComp::UpdateRenderers(float value) {
  if (!MapCommon::ScreenNightActive) return;

  for (const Renderers* renderers : {&_render->GetCurrShowRender(), &_render->GetCompRenders()}) {
    for (const Handle<Renderer>& renderer : *renderers) {
      if (!renderer || !IsLitAtNight(*renderer)) continue;

      // Starts from the renderer's own block, so that its other values survive.
      _block = renderer->GetPropertyBlock();
      _block.SetFloat(MMapConst::NIGHT_PROPERTY, value);
      renderer->SetPropertyBlock(_block);
    }
  }
}

Task<> NightComp::UpdateToTargetColor(Ref<NightComp> self) {
  // From 0 to 0.8 takes about 80 frames. Half a step of slack absorbs rounding, and the Ref
  // parameter keeps the component alive between frames.
  while (self->_render && std::abs(self->_targetValue - self->_currValue) > kStepPerFrame / 2) {
    self->_currValue = MoveTowards(self->_currValue, self->_targetValue, kStepPerFrame);
    self->UpdateRenderers(self->_currValue);
    co_await NextFrame();
  }
}

}  // namespace Tessel
