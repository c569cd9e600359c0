/*
 * Fades the particle systems under its node by scaling the alpha of their material colours with
 * one shared value. Enabling gathers the systems and their colours, then starts a fade out; a
 * routine moves the value and OnChangeRate writes it to each material's block. Disabling stops the
 * routine.
 */
#include "game/effects/controllers/ParticleSystemCtrl.h"

#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"

namespace Tessel {
namespace {

const ComponentType<ParticleSystemCtrl> kType("ParticleSystemCtrl");

constexpr const char* kColorProperty = "_RenderColor";
constexpr float kStepPerFrame = 0.1f;
constexpr float kCloseEnough = 0.01f;

}  // namespace

void ParticleSystemCtrl::Init() {
  // The list is built only once, so systems added below the node later are not faded.
  if (_allParts) return;

  _allParts.emplace();
  for (const Handle<ParticleSystem>& renderer : GetNode().GetComponentsInChildren<ParticleSystem>()) {
    Part part{renderer};
    for (const Ref<Material>& material : renderer->SharedMaterials()) {
      // An empty material slot still gets an entry, because the index into the colours is also the
      // material index in OnChangeRate.
      part.authoredColors.push_back(material ? material->GetColor(kColorProperty) : Color::White());
    }
    _allParts->push_back(std::move(part));
  }
}

void ParticleSystemCtrl::OnChangeRate() {
  if (!_allParts) return;

  for (const auto& [renderer, colors] : *_allParts) {
    for (int i = 0; renderer && i < Count(colors); ++i) {
      // Scaling starts from the stored colour, so repeated calls do not compound: a stored alpha
      // of 0.5 at _currValue 0.4 gives 0.2.
      _block.SetColor(kColorProperty, colors[i].WithAlpha(colors[i].a * _currValue));
      renderer->SetPropertyBlock(_block, i);
    }
  }
}

void ParticleSystemCtrl::OnEnable() {
  Init();
  OnChangeRate();
  FadeOut();
}

void ParticleSystemCtrl::OnDisable() {
  StopRoutines();
}

void ParticleSystemCtrl::CallFade(float from, float to) {
  _currValue = from;
  _targetValue = to;
  if (!_fade) _fade = StartRoutine(Fade2Number());
}

Task<> ParticleSystemCtrl::Fade2Number() {
  while (std::abs(_targetValue - _currValue) > kCloseEnough) {
    // The step is per frame, whatever the frame time, so 1 to 0 takes ten steps. The tolerance
    // absorbs float rounding, and the assignment after the loop makes the end exact.
    _currValue += _targetValue > _currValue ? kStepPerFrame : -kStepPerFrame;
    OnChangeRate();
    co_await NextFrame();
  }
  _currValue = _targetValue;
  OnChangeRate();
}

}  // namespace Tessel
