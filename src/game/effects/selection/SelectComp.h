#pragma once

#include "game/map/model/MapTypes.h"
#include "game/map/view/components/IComp.h"

namespace engine {
class SpriteRenderer;
class Tween;
}  // namespace engine

namespace Tessel {

class BaseCtrl;
class MSpriteInfo;

// Plays the blink, fade or pulse that is recorded on a map sprite. Sprites are tinted directly, and other renderers
// through their effect controller.
class SelectComp : public IComp {
 public:
  void InitComp(MapResRender& render, Node* go, MBaseSpriteInfo* info) override;
  void Dispose() override;
  void UpdateDisplay() override;

  // Restores the authored colours; unless `isDispose`, no more opaque than the fog allows.
  void Clear(bool isDispose);

 private:
  void DoScale();
  void DoTint(Renderer& renderer, EffectType type);
  void DoColor(SpriteRenderer& sprite);
  void DoColor(BaseCtrl& ctrl);
  void DoAlpha(SpriteRenderer& sprite);
  void DoAlpha(BaseCtrl& ctrl);
  void Stop();
  void Restore(const Renderers& renderers, float mostAlpha) const;
  // Sets the recorded number of runs, and the end of the effect after them.
  Tween& AsRecorded(Tween& tween);
  void OnComplete();

  Handle<MapResRender> _render;
  Handle<MSpriteInfo> _spriteInfo;
  EffectType _type = EffectType::None;
};

}  // namespace Tessel
