/*
 * Gives buttons and toggles their press, sound and state effects. The press effects share one
 * path: the base class hooks the node's listener at start and turns down and up into ShowPressed,
 * which each subclass draws in its own way. The sound and toggle components subscribe to the
 * Button or Toggle on their node instead, and do nothing if it is absent.
 */
#include "game/ui/widgets/ButtonEffects.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/ui/UIEx.h"
#include "game/ui/widgets/EventTriggerListener.h"
#include "game/ui/widgets/SoundField.h"

namespace Tessel {
namespace {

constexpr float kSinkDepth = 5;
constexpr float kPressedScale = 0.85f;
constexpr float kCoverSeconds = 0.2f;

const ComponentType<UIButtonClick> kClickType("UIButtonClick");
const ComponentType<UIButtonCollectClick> kCollectClickType("UIButtonCollectClick");
const ComponentType<UIButtonScale> kScaleType("UIButtonScale");
const ComponentType<UIButtonSound> kSoundType("UIButtonSound");
const ComponentType<ToggleEx> kToggleType("ToggleEx");

}  // namespace

void PressEffect::OnStart() {
  const Handle<EventTriggerListener> listener = EventTriggerListener::Get(GetNode());
  // Assigned, not added: of two press effects on one node, the one that starts later gets the
  // events. A subclass that overrides OnStart has to call this one, or it hears no presses.
  listener->onDown = {this, [this](Node&) { ShowPressed(true); }};
  listener->onUp = {this, [this](Node&) { ShowPressed(false); }};
}

void UIButtonClick::OnStart() {
  PressEffect::OnStart();
  _restY = GetNode().LocalPosition().y;
}

void UIButtonClick::ShowPressed(bool pressed) {
  Vec3 position = GetNode().LocalPosition();
  // Counted from the saved rest height, so that repeated downs do not add up: a button resting at
  // 20 goes to 15 and back to 20. Code that moves the button vertically after the start is
  // overruled at the next press, while x and z are kept.
  position.y = pressed ? _restY - kSinkDepth : _restY;
  GetNode().SetLocalPosition(position);
}

void UIButtonCollectClick::Describe(Fields& fields) {
  fields.Add("subBtn", subBtn);
}

void UIButtonCollectClick::OnStart() {
  PressEffect::OnStart();
  _initScale = GetNode().LocalScale();
}

void UIButtonCollectClick::ShowPressed(bool pressed) {
  if (subBtn) subBtn->SetLocalScale(pressed ? _initScale * kPressedScale : _initScale);
}

void UIButtonScale::Describe(Fields& fields) {
  fields.Add("CoverImg", CoverImg);
}

void UIButtonScale::OnStart() {
  PressEffect::OnStart();
  _initScale = GetNode().LocalScale();
  if (CoverImg) CoverImg->SetColor(Color::White().WithAlpha(0));
}

void UIButtonScale::ShowPressed(bool pressed) {
  // Scales from the saved size, so a second down before the up still gives 0.85 of it and not
  // 0.7225.
  GetNode().SetLocalScale(pressed ? _initScale * kPressedScale : _initScale);
  if (!CoverImg) return;

  // A quick release comes before the 0.2 second fade-in is done; left running, it would compete
  // with the fade-out for the same colour.
  Tweens::Kill(*CoverImg);
  UiTweens::Tint(*CoverImg, Color::White().WithAlpha(pressed ? 1 : 0), kCoverSeconds);
}

void UIButtonSound::Describe(Fields& fields) {
  fields.Add("soundId", soundId);
}

void UIButtonSound::OnStart() {
  if (const auto button = GetNode().GetComponent<Button>()) button->onClick.Add({this, &UIButtonSound::Play});

  const auto playWhenOn = [this](bool on) {
    if (on) Play();
  };
  // The toggle reports both directions, and the wrapper lets through just the change to on.
  if (const auto toggle = GetNode().GetComponent<Toggle>()) toggle->onValueChanged.Add({this, playWhenOn});
}

void UIButtonSound::Play() const {
  // Tested at each play, so disabling the component silences it without unsubscribing.
  if (IsEnabled()) GameManager::PlaySoundByEnum(soundId);
}

void ToggleEx::Describe(Fields& fields) {
  // The field names count from 1, the array from 0.
  fields.Add("checkImg1", _checkImgs[0]);
  fields.Add("checkImg2", _checkImgs[1]);
  fields.Add("checkImg3", _checkImgs[2]);
  fields.Add("uncheckImg1", _uncheckImgs[0]);
  fields.Add("uncheckImg2", _uncheckImgs[1]);
  fields.Add("uncheckImg3", _uncheckImgs[2]);
}

// Before the first frame, so that it hears what a panel sets in OnShow.
void ToggleEx::OnCreate() {
  if (const auto toggle = GetNode().GetComponent<Toggle>()) toggle->onValueChanged.Add({this, &ToggleEx::ShowState});
}

void ToggleEx::ShowState(bool on) {
  for (const Handle<Node>& node : _checkImgs) UIEx::SetActiveEx(node, on);
  for (const Handle<Node>& node : _uncheckImgs) UIEx::SetActiveEx(node, !on);
}

}  // namespace Tessel
