/*
 * Builds tweens that read a widget's colour, alpha or fill through its getter and write each step
 * back through its setter. The component is passed along as the target, and the caller gets the
 * tween by reference.
 */
#include "engine/ui/UiTweens.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace engine {

Tween& UiTweens::Tint(Graphic& graphic, Color to, float seconds) {
  return Tweens::To(
      &graphic, [&] { return graphic.GetColor(); }, [&](Color color) { graphic.SetColor(color); }, to, seconds);
}

Tween& UiTweens::Fade(Graphic& graphic, float to, float seconds) {
  return Tweens::To(
      &graphic, [&] { return graphic.Alpha(); }, [&](float alpha) { graphic.SetAlpha(alpha); }, to, seconds);
}

Tween& UiTweens::Fade(CanvasGroup& group, float to, float seconds) {
  return Tweens::To(
      &group, [&] { return group.Alpha(); }, [&](float alpha) { group.SetAlpha(alpha); }, to, seconds);
}

// The goal is limited to the range from 0 to 1, so asking for 1.5 ends at 1.
Tween& UiTweens::FillAmount(Image& image, float to, float seconds) {
  return Tweens::To(
      &image, [&] { return image.FillAmount(); }, [&](float amount) { image.SetFillAmount(amount); }, Clamp01(to),
      seconds);
}

}  // namespace engine
