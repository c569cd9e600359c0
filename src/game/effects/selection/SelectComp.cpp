/*
 * Reads the effect recorded on a sprite's model and runs it as tweens on the shown node or its
 * renderers. UpdateDisplay chooses the effect, and AsRecorded gives each tween its loop count and
 * its end callback. That callback clears the effect both here and on the model. Clear and Stop put
 * the normal look back, and Dispose must do so while the render and model are still bound.
 */
#include "game/effects/selection/SelectComp.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "game/effects/controllers/BaseCtrl.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/map/view/sprites/MapResRender.h"

namespace Tessel {
namespace {

// Compared with == below, which is reliable because -1 is exact as a float.
constexpr float kFromCurrent = -1;  // As a start value.

Color Dimmed(Color color, float factor, float alpha) {
  return {color.r * factor, color.g * factor, color.b * factor, alpha};
}

}  // namespace

void SelectComp::InitComp(MapResRender& render, Node*, MBaseSpriteInfo* info) {
  _render = &render;
  // Gives null for any other kind of info, after which UpdateDisplay does nothing.
  _spriteInfo = dynamic_cast<MSpriteInfo*>(info);
  UpdateDisplay();
}

void SelectComp::Dispose() {
  // Clearing comes first because it needs _render and reads the fog alpha from _spriteInfo. It
  // restores colours only, so a pulse needs Stop to reset its scale.
  if (_render) Clear(/*isDispose=*/true);
  // A pulse would otherwise go on in the object cache.
  if (_render && _type == EffectType::Scale) Stop();

  _type = EffectType::None;
  _render = nullptr;
  _spriteInfo = nullptr;
}

void SelectComp::UpdateDisplay() {
  if (!_render || !_spriteInfo) return;

  // A copy: the first renderer may complete the effect at once.
  const EffectType type = _spriteInfo->EType();
  if (type == EffectType::None) return Stop();
  if (type == EffectType::ClearColor) {
    Clear(/*isDispose=*/false);
    _type = EffectType::None;
    return;
  }

  // Set before any tween starts: a fade that has nothing to do calls OnComplete at once, and a
  // later assignment would undo that reset.
  _type = type;
  if (type == EffectType::Scale) return DoScale();
  for (const Renderers* renderers : {&_render->GetCurrShowRender(), &_render->GetCompRenders()}) {
    for (const Handle<Renderer>& renderer : *renderers) {
      if (renderer) DoTint(*renderer, type);
    }
  }
}

void SelectComp::Stop() {
  if (_type == EffectType::None) return;
  if (_type != EffectType::Scale) return Clear(/*isDispose=*/false);

  if (const Handle<Node> shown = _render->GetCurrShowObject()) {
    // The tween must die before the scale is reset, or its next step would overwrite the 1.
    Tweens::Kill(*shown);
    shown->SetLocalScale(Vec3(1));
  }
}

void SelectComp::DoScale() {
  const Handle<Node> shown = _render->GetCurrShowObject();
  if (!shown) return;

  const TweenArgs& args = _spriteInfo->EArgs();
  shown->SetLocalScale(Vec3(args.start));
  AsRecorded(Tweens::Scale(*shown, args.rate, args.tweenTime));
}

void SelectComp::DoTint(Renderer& renderer, EffectType type) {
  // Any type but Color is treated as a fade here. A renderer that is neither a sprite nor has a
  // controller is left alone.
  if (auto* sprite = dynamic_cast<SpriteRenderer*>(&renderer)) {
    return type == EffectType::Color ? DoColor(*sprite) : DoAlpha(*sprite);
  }
  if (BaseCtrl* ctrl = renderer.GetNode().FindComponent<BaseCtrl>()) {
    return type == EffectType::Color ? DoColor(*ctrl) : DoAlpha(*ctrl);
  }
}

void SelectComp::DoColor(SpriteRenderer& sprite) {
  const TweenArgs& args = _spriteInfo->EArgs();
  const Color authored = _render->GetRendererOriColor(sprite);
  const float alpha = std::min(authored.a, _spriteInfo->getRenderAlpha());
  // Start and rate are factors on the authored colour, not the current one, so repeated effects do
  // not darken it further. Authored red 0.8 with rate 0.5 heads for 0.4, while alpha is held at
  // the lower of the authored and fog values.
  if (args.start != kFromCurrent) sprite.SetColor(Dimmed(authored, args.start, alpha));

  const auto get = [&sprite] { return sprite.GetColor(); };
  const auto set = [&sprite](Color color) { sprite.SetColor(color); };
  AsRecorded(Tweens::To(&sprite, get, set, Dimmed(authored, args.rate, alpha), args.tweenTime)).SetEase(Ease::Linear);
}

void SelectComp::DoColor(BaseCtrl& ctrl) {
  const TweenArgs& args = _spriteInfo->EArgs();
  const float alpha = _spriteInfo->getRenderAlpha();
  // A controller is tinted from white, so the factor itself becomes the grey: rate 0.5 aims at
  // (0.5, 0.5, 0.5).
  if (args.start != kFromCurrent) ctrl.SetTweenColor(Dimmed(Color::White(), args.start, alpha));

  ctrl.twCore.Complete();
  ctrl.twCore =
      AsRecorded(ctrl.DOColor(Dimmed(Color::White(), args.rate, alpha), args.tweenTime)).SetEase(Ease::Linear);
}

void SelectComp::DoAlpha(SpriteRenderer& sprite) {
  const TweenArgs& args = _spriteInfo->EArgs();
  const float cap = std::min(_render->GetRendererOriColor(sprite).a, _spriteInfo->getRenderAlpha());
  // The rate is used only if the cap is below neither it nor the start. With cap 0.5 and start
  // 0.2, rate 0.4 stays 0.4 but rate 1 becomes 0.5.
  const float target = cap < args.start || cap < args.rate ? cap : args.rate;
  // Already there, so no tween is made and the effect is ended by hand.
  if (sprite.GetColor().a == target && args.start == kFromCurrent) return OnComplete();

  const auto get = [&sprite] { return sprite.GetColor().a; };
  const auto set = [&sprite](float alpha) { sprite.SetColor(sprite.GetColor().WithAlpha(alpha)); };
  if (args.start != kFromCurrent) set(args.start);
  AsRecorded(Tweens::To(&sprite, get, set, target, args.tweenTime));
}

void SelectComp::DoAlpha(BaseCtrl& ctrl) {
  const TweenArgs& args = _spriteInfo->EArgs();
  const float cap = _spriteInfo->getRenderAlpha();
  const float target = cap < args.start ? cap : args.rate;
  const Color color = ctrl.TweenColor();
  if (color.a == target) return OnComplete();

  if (args.start != kFromCurrent) ctrl.SetAlpha(args.start);
  // Ends the old tween before its handle is overwritten; otherwise two could write the same
  // colour.
  ctrl.twCore.Kill();
  ctrl.twCore = AsRecorded(ctrl.DOColor(color.WithAlpha(target), args.tweenTime)).SetEase(Ease::Linear);
}

void SelectComp::Clear(bool isDispose) {
  const float renderAlpha = _spriteInfo ? _spriteInfo->getRenderAlpha() : 1;
  // Only the shown renderers may return to full authored alpha on disposal; the others stay under
  // the fog's limit. Without a model that limit is 1.
  Restore(_render->GetCurrShowRenderDispose(), isDispose ? 1 : renderAlpha);
  Restore(_render->GetCompRenders(), renderAlpha);
}

void SelectComp::Restore(const Renderers& renderers, float mostAlpha) const {
  for (const Handle<Renderer>& renderer : renderers) {
    if (!renderer) continue;

    if (const Handle<SpriteRenderer> sprite = renderer.As<SpriteRenderer>()) {
      const Color authored = _render->GetRendererOriColor(*sprite);
      Tweens::Kill(*sprite);
      // Authored alpha 0.6 under a limit of 0.4 gives 0.4, and under a limit of 1 stays 0.6.
      sprite->SetColor(authored.WithAlpha(std::min(authored.a, mostAlpha)));
    } else if (BaseCtrl* ctrl = renderer->GetNode().FindComponent<BaseCtrl>()) {
      // The handle is emptied first, then the tween is finished. White is set last so that it
      // replaces whatever colour the finish leaves.
      std::exchange(ctrl->twCore, {}).Complete();
      ctrl->SetTweenColor(Color::White().WithAlpha(mostAlpha));
    }
  }
}

Tween& SelectComp::AsRecorded(Tween& tween) {
  // The callback holds a bare `this`, so tweens must be ended before this object goes away.
  return tween.SetLoops(_spriteInfo->EArgs().loop, LoopType::Yoyo).OnComplete({this, &SelectComp::OnComplete});
}

void SelectComp::OnComplete() {
  // Several renderers may each report here. The first call resets the effect and later ones repeat
  // the same assignments; after Dispose the model is null and is skipped.
  _type = EffectType::None;
  if (_spriteInfo) _spriteInfo->SetEType(EffectType::None);
}

}  // namespace Tessel
