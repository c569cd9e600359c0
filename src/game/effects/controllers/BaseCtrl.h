#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"
#include "game/Prelude.h"

namespace Tessel {

// The base of the effect controllers, which fade with the panels that hold them.
// TODO(effects)
class BaseCtrl : public Component {
 public:
  virtual Color TweenColor() const { return Color::White(); }
  virtual void OnColorChange() {}
  void SetAlpha(float alpha) {}
  Tween& DOFade(float tar, float time) { return Tweens::After(this, time, {}); }
};

}  // namespace Tessel
