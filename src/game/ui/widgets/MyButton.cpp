/*
 * Plays a button's press and release as a chain of animations, each started by the callback of the
 * one before. A press goes through Down and DownLong to HoldOn, and PlayUp leads back to Idle. A
 * release during Down or DownLong only clears _isPressing, and the next callback sees that and
 * plays the release, so a quick tap still shows a full press. Scale and colour both work from
 * recorded rest values, which CleanAnim restores.
 */
#include "game/ui/widgets/MyButton.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/ui/UIEx.h"
#include "game/ui/widgets/SoundField.h"

namespace Tessel {
namespace {

constexpr float kPressedBrightness = 0.6f;
constexpr float kBlinkBrightness = 0.8f;
constexpr float kShadeSeconds = 0.1f;

const ComponentType<MyButton> kType("MyButton");

Color Dimmed(Color color, float brightness) {
  // Alpha is multiplied by 1, so only the colour darkens: a channel of 0.5 at brightness 0.6
  // becomes 0.3.
  return color * Color{brightness, brightness, brightness, 1};
}

}  // namespace

void MyButton::Describe(Fields& fields) {
  Button::Describe(fields);
  fields.Add("soundId", _soundId);
  fields.Add("openSound", _openSound);
  fields.Add("openAnim", _openAnim);
  fields.Add("strength", _strength);
  fields.Add("openGray", _openGray);
}

// A button that springs in starts in the middle of its entrance, so its rest is what the entrance moves from.
void MyButton::OnStart() {
  _initScale = GetNode().LocalScale();
  const Handle<Animator> animator = GetNode().GetComponent<Animator>();
  if (!animator) return;
  if (const std::optional<Vec4> rest = animator->RestValue(GetNode(), AnimationTrack::Property::Scale)) {
    _initScale = Vec3(*rest);
  }
}

void MyButton::OnDisable() {
  Button::OnDisable();
  if (_childInit) CleanAnim();
  _isPressing = false;
}

void MyButton::OnPointerDown(const PointerEvent& event) {
  Button::OnPointerDown(event);
  _isPressing = true;
  _exit = false;
  _pressPos = event.position;
  // A new press may interrupt any earlier phase or a release still playing; going back to rest
  // first keeps the shrinking from adding up.
  if (_curState != AnimState::Idle) CleanAnim();
  if (!_openAnim) return;

  _curState = AnimState::Down;
  UIEx::DoButtonDownAnim(GetNode(), _initScale, _strength, {this, &MyButton::AfterDown});
  if (_openGray) Shade(1, kPressedBrightness, kShadeSeconds);
}

void MyButton::AfterDown() {
  if (!_isPressing) return PlayUp();

  _curState = AnimState::DownLong;
  UIEx::DoButtonDownLongAnim(GetNode(), _initScale, _strength, {this, &MyButton::AfterDownLong});
}

void MyButton::AfterDownLong() {
  if (!_isPressing) return PlayUp();
  _curState = AnimState::HoldOn;
}

void MyButton::PlayUp() {
  _curState = AnimState::Up;
  UIEx::DoButtonUpAnim(GetNode(), _initScale, _strength, {this, [this] { _curState = AnimState::Idle; }});
  if (_openGray) Shade(kPressedBrightness, 1, kShadeSeconds);
}

void MyButton::OnPointerUp(const PointerEvent& event) {
  Button::OnPointerUp(event);
  _isPressing = false;
  // Only HoldOn has no callback left to notice the release, so it must start the way up here.
  if (_openAnim && _curState == AnimState::HoldOn) PlayUp();

  // The button shrank away from under a finger that never moved.
  const bool slippedAway = _exit && event.position == _pressPos && !(event.hit && event.hit->IsInside(GetNode()));
  // The call is virtual, so a derived button's own click rule, such as the one in LongPressButton,
  // applies here as well.
  if (slippedAway && IsInteractable()) OnPointerClick(event);
}

void MyButton::OnPointerClick(const PointerEvent& event) {
  Button::OnPointerClick(event);
  if (_openSound && IsEnabled()) GameManager::PlaySoundByEnum(_soundId);
}

void MyButton::OnPointerExit(const PointerEvent& event) {
  Button::OnPointerExit(event);
  _exit = true;
}

void MyButton::ShowBlink(float tarScale, float dur, int loopCnt) {
  // Captured first, so that CleanAnim has the graphics to work on even at the first blink.
  CaptureGraphics();
  CleanAnim();
  Shade(1, kBlinkBrightness, dur, loopCnt);
  Tweens::Scale(GetNode(), tarScale, dur).SetEase(Ease::Linear).SetLoops(loopCnt, LoopType::Yoyo);
}

void MyButton::CleanAnim() {
  for (const auto& [graphic, restColor] : _childGraphics) {
    if (!graphic) continue;
    // The tween goes before the colour is set, or its next step would overwrite the rest colour.
    Tweens::Kill(*graphic);
    graphic->SetColor(restColor);
  }
  Tweens::Kill(GetNode());
  GetNode().SetLocalScale(_initScale);
  _curState = AnimState::Idle;
}

void MyButton::CaptureGraphics() {
  // Runs once in the button's life: graphics added later are not tinted, and a colour given to a
  // graphic later is replaced by the recorded one.
  if (std::exchange(_childInit, true)) return;

  for (const Handle<Graphic>& graphic : GetNode().GetComponentsInChildren<Graphic>(Search::IncludeInactive)) {
    _childGraphics.push_back({graphic, graphic->GetColor()});
  }
}

void MyButton::Shade(float from, float to, float seconds, int blinks) {
  CaptureGraphics();
  for (const auto& [graphic, restColor] : _childGraphics) {
    if (!graphic) continue;
    graphic->SetColor(Dimmed(restColor, from));
    Tween& tween = UiTweens::Tint(*graphic, Dimmed(restColor, to), seconds).SetEase(Ease::OutCubic);
    // Yoyo counts each direction as one loop, so 2 dims and brightens once, while an odd count
    // ends dimmed.
    if (blinks != 0) tween.SetEase(Ease::Linear).SetLoops(blinks, LoopType::Yoyo);
  }
}

}  // namespace Tessel
