#pragma once

#include "engine/base/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;

// Tweens of widgets. Their target is the component, not its node. Durations are in seconds.
class UiTweens {
 public:
  static Tween& Tint(Graphic& graphic, Color to, float seconds);
  static Tween& Fade(Graphic& graphic, float to, float seconds);
  static Tween& Fade(CanvasGroup& group, float to, float seconds);
  static Tween& FillAmount(Image& image, float to, float seconds);
};

}  // namespace engine
