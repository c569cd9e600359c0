#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"
#include "game/Prelude.h"

namespace Tessel {

// The base of the effect controllers. Its colour lets panels fade them and the map tint them like any sprite.
class BaseCtrl : public Component {
 public:
  virtual Color TweenColor() const { return _tweenColor; }
  virtual void SetTweenColor(Color color);
  virtual void OnColorChange() {}

  void SetAlpha(float alpha) { SetTweenColor(TweenColor().WithAlpha(alpha)); }
  Tween& DOFade(float tar, float time);
  Tween& DOColor(Color to, float time);

  // The tween that the selection effect started last.
  TweenHandle twCore;

 private:
  Color _tweenColor;
};

}  // namespace Tessel
