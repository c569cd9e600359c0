/*
 * Stores a colour, reports real changes through OnColorChange, and tweens it. The tweens go
 * through the virtual TweenColor and SetTweenColor, so overrides in subclasses take part.
 */
#include "game/effects/controllers/BaseCtrl.h"

namespace Tessel {

void BaseCtrl::SetTweenColor(Color color) {
  if (color == _tweenColor) return;

  _tweenColor = color;
  OnColorChange();
}

Tween& BaseCtrl::DOFade(float tar, float time) {
  const auto get = [this] { return TweenColor().a; };
  const auto set = [this](float alpha) { SetAlpha(alpha); };
  return Tweens::To(this, get, set, tar, time);
}

Tween& BaseCtrl::DOColor(Color to, float time) {
  const auto get = [this] { return TweenColor(); };
  const auto set = [this](Color color) { SetTweenColor(color); };
  return Tweens::To(this, get, set, to, time);
}

}  // namespace Tessel
