/*
 * Small visual effects for UI nodes: tints, alpha, endless motions and short scale bounces. Two
 * engines do the work: Squash builds a chain of scale steps in the UI animation manager, while
 * PlayBounces and the remaining motions use tweens. Both helpers put the node at a starting scale
 * and then run through a list of steps, so the public effects differ mainly in their numbers.
 * Effects that loop run until something kills their tweens, and the callbacks run when the last
 * step ends.
 */
#include "game/ui/UIEx.h"

#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/effects/controllers/BaseCtrl.h"
#include "game/map/model/MapHelper.h"
#include "game/ui/UICollection.h"
#include "game/ui/anim/UIAnimManager.h"

namespace Tessel {
namespace {

constexpr char kGrayShader[] = "Ember/UI/SpriteGray";
constexpr Color kClearWhite = Color::White().WithAlpha(0);

constexpr int kSquashTime = 111;
// Shares of full size, width first: 0.83 by 1.2 is narrow and tall, 1.07 by 0.95 broad and low.
constexpr Vec2 kSquashSmall{0.4f, 0.4f};
constexpr Vec2 kSquashTall{0.83f, 1.2f};
constexpr Vec2 kSquashWide{1.07f, 0.95f};
constexpr Vec2 kRest{1, 1};

// How much a fully pressed button shrinks.
constexpr float kPressed = -0.15f;

// Empty until the shaders have loaded.
Ref<Material> GrayMaterial() {
  static Ref<Material> material;
  // One material is shared by all gray images. While the shader is missing nothing is stored, so
  // each call tries again.
  if (material) return material;

  if (const Ref<Shader> shader = MapHelper::GetShadersByKey(kGrayShader)) material = Material::Create(shader);
  return material;
}

void Squash(Node& node, Vec2 from, std::initializer_list<Vec2> steps, int stepTime, UIEx::AnimCallback callback) {
  const Ref<UIAnimLogic> anim = UICollection::AnimManager().AddAnim(node, std::move(callback));
  for (const Vec2 scale : steps) {
    // The targets are absolute scales, not multiples of the node's own, so a node designed at
    // scale 2 would end at 1 after a squash that returns to rest.
    anim->AddAction(UIAnimAction::ScaleV, stepTime).SetPara(UIAnimParaKey::TarScaleV, Vec3(scale, 1));
  }
  node.SetLocalScale(Vec3(from, 1));
  anim->Play();
}

// A change of a button's size at strength 1, as a share of its rest size.
struct Bounce {
  float change;
  float seconds;
};

void PlayBounces(Node& node, Vec3 rest, float strength, float from, std::initializer_list<Bounce> steps, Action done) {
  // A strength outside the range above 0 and up to 2 counts as 1. At 2 a pressed button shrinks to
  // 0.7 of its rest size; at 3 it falls back to 0.85.
  if (strength <= 0 || strength > 2) strength = 1;

  // The rest size is passed in, not read from the node: taken in mid-press it would already be
  // 0.85, and the next press would shrink to 0.7225.
  node.SetLocalScale(rest * (1 + from * strength));
  Sequence& sequence = Tweens::MakeSequence(&node);
  for (const auto [change, seconds] : steps) {
    sequence.Append(Tweens::Scale(node, rest * (1 + change * strength), seconds).SetEase(Ease::OutCubic));
  }
  sequence.OnComplete(std::move(done));
}

}  // namespace

void UIEx::SetGray(Image& image, bool gray) {
  // If the shader has not loaded yet, this clears the material just as `gray` = false does, so the
  // call has to be repeated later.
  image.SetMaterial(gray ? GrayMaterial() : nullptr);
}

void UIEx::SetColor(Text& text, std::string_view color) {
  // Only the first six characters count, so "FF8800CC" is read as "FF8800". A text that does not
  // parse leaves the colour as it was.
  if (const auto parsed = Color::Parse(color.substr(0, 6))) text.SetColor(*parsed);
}

void UIEx::SetDark(Image& image, float factor) {
  // Replaces any tint with a gray of this brightness and keeps the alpha; a factor of 1 gives
  // plain white.
  image.SetColor({factor, factor, factor, image.Alpha()});
}

void UIEx::SetAlpha(Graphic& graphic, float alpha) {
  graphic.SetAlpha(alpha);
}

void UIEx::SetAlpha(Node& node, float alpha) {
  for (const auto& group : node.GetComponentsInChildren<CanvasGroup>()) group->SetAlpha(alpha);
  for (const auto& effect : node.GetComponentsInChildren<BaseCtrl>()) effect->SetAlpha(alpha);
}

void UIEx::RotateForever(Node& node, float time, bool reverse) {
  Tweens::Kill(node);
  // Keeps the tilt in x and y but starts z at 0. A full turn ends at the angle where it began, so
  // Turn::Full asks for the whole way round instead of the shortest.
  const Vec3 start(Vec2(node.LocalEulerAngles()), 0);
  node.SetLocalEulerAngles(start);
  Tweens::LocalRotate(node, start + Vec3(0, 0, reverse ? -360 : 360), time, Turn::Full)
      .SetEase(Ease::Linear)
      .SetLoops(Tween::kForever);
}

void UIEx::UpAndDown(Node& node, float startY, float time, float distance) {
  Tweens::Kill(node);
  // `startY` only sets the far end; the near end is where the node stands at the call. At height
  // 10, with `startY` 10 and a distance of 5, it swings between 10 and 15.
  Tweens::LocalMoveY(node, startY + distance, time).SetEase(Ease::Linear).SetLoops(Tween::kForever, LoopType::Yoyo);
}

void UIEx::Blink(Graphic& graphic, float blinkTime, float waitTime, float delay) {
  graphic.SetColor(kClearWhite);
  Tweens::MakeSequence(&graphic)
      .Append(UiTweens::Tint(graphic, Color::White(), blinkTime))
      .Append(UiTweens::Tint(graphic, kClearWhite, blinkTime))
      .AppendInterval(waitTime)
      .SetDelay(delay)
      .SetLoops(Tween::kForever);
}

void UIEx::SampleShake(Node& node, float angle, float duration, int times) {
  const auto turn = [&node](float to, float seconds) -> Tween& {
    return Tweens::LocalRotate(node, {0, 0, to}, seconds).SetEase(Ease::Linear);
  };
  // Each step starts from the end of the one before, which runs only while the node exists.
  turn(-angle, duration).OnComplete(Action([=] {
    // The swing covers twice the angle in twice the time, so the speed stays even. With angle 10,
    // duration 0.1 and 3 times it goes to -10, then 10, -10, 10, then 0, taking 0.8 in all. `turn`
    // is captured by value because the local is gone when these callbacks run.
    turn(angle, 2 * duration).SetLoops(times, LoopType::Yoyo).OnComplete(Action([=] { turn(0, duration); }));
  }));
}

void UIEx::ShowDuiGouAnim(Image& image, float y, float duration, float delay) {
  constexpr float kRise = 20;

  image.SetColor(kClearWhite);
  UiTweens::Fade(image, 1, duration).SetDelay(delay);

  RectTransform& rect = image.GetRectTransform();
  // Starts 20 below the target, so for `y` = 100 it rises from 80. Fade and rise share one delay,
  // and the image stays invisible until then.
  rect.SetAnchoredPosition({rect.AnchoredPosition().x, y - kRise});
  Tweens::AnchoredMoveY(image.GetNode(), y, duration).SetEase(Ease::OutElastic).SetDelay(delay);
}

void UIEx::ShowQTan(Node& node, float scaleZoomIn, float scaleZoomOut, int scaleTime, AnimCallback callback) {
  Squash(node, kRest, {Vec2(scaleZoomIn), Vec2(scaleZoomOut), kRest}, scaleTime, std::move(callback));
}

void UIEx::ShowQTan(Node& node, AnimCallback callback) {
  ShowQTan(node, 1.6f, 0.85f, 150, std::move(callback));
}

void UIEx::ShowQTanIn(Node& node, AnimCallback callback) {
  Squash(node, kSquashSmall, {kSquashTall, kSquashWide, kRest}, kSquashTime, std::move(callback));
}

void UIEx::ShowQTanOut(Node& node, AnimCallback callback) {
  // Ends at 0.4 of full size and does not go back, so the caller has to hide the node or reset its
  // scale.
  Squash(node, kRest, {kSquashTall, kSquashSmall}, kSquashTime, std::move(callback));
}

void UIEx::DoButtonDownAnim(Node& node, Vec3 initScale, float strength, Action callback) {
  // Leaves the button at its pressed size; DoButtonUpAnim brings it back to rest.
  PlayBounces(node, initScale, strength, 0, {{kPressed, 0.1f}}, std::move(callback));
}

void UIEx::DoButtonDownLongAnim(Node& node, Vec3 initScale, float strength, Action callback) {
  // Starts at the pressed size and ends there: 0.85, 0.9, 0.85 of rest at strength 1.
  PlayBounces(node, initScale, strength, kPressed, {{-0.1f, 0.1f}, {kPressed, 0.13f}}, std::move(callback));
}

void UIEx::DoButtonUpAnim(Node& node, Vec3 initScale, float strength, Action callback) {
  // Jumps to the pressed size first, then goes from 0.85 to 1.05, 0.97 and 1 in 0.3 seconds at
  // strength 1.
  PlayBounces(node, initScale, strength, kPressed, {{0.05f, 0.1f}, {-0.03f, 0.15f}, {0, 0.05f}}, std::move(callback));
}

Rect UIEx::WorldRect(const RectTransform& rect) {
  return rect.WorldRect();
}

bool UIEx::Overlaps(const RectTransform& a, const RectTransform& b) {
  return a.WorldRect().Overlaps(b.WorldRect());
}

}  // namespace Tessel
