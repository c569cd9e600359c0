// The kinds of action. Each sets its start value, if it has one, and tweens one property of the target.

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "game/effects/controllers/BaseCtrl.h"
#include "game/framework/util/BezierUtils.h"
#include "game/ui/anim/UIAnimActionBase.h"

namespace Tessel {
namespace {

using enum UIAnimParaKey;
using enum UIAnimRuntimePara;

// These pick the slot to read and, through its type, what Para and StartPara return.
constexpr auto kInt = &UIAnimPara::intValue;
constexpr auto kFloat = &UIAnimPara::floatValue;
constexpr auto kBool = &UIAnimPara::boolValue;
constexpr auto kVector = &UIAnimPara::vector3Value;
constexpr auto kColor = &UIAnimPara::colorValue;

// The base's empty DoPlay is enough, as the countdown alone makes the wait.
class UIAnimActionWait : public UIAnimActionBase {};

class UIAnimActionLocalMove : public UIAnimActionBase {
  void DoPlay(Node& sprite) override {
    // The start goes in before the tween is made, so that the tween runs from there; without one
    // the target moves on from where it is.
    if (const auto start = StartPara(StartPos, kVector, CurPos)) sprite.SetLocalPosition(*start);
    Drive(Tweens::LocalMove(sprite, Para(TarPos, kVector), Seconds()));
  }
};

class UIAnimActionMove : public UIAnimActionBase {
  void DoPlay(Node& sprite) override {
    if (const auto start = StartPara(StartPos, kVector, CurPos)) sprite.SetPosition(*start);
    // Only the tween gets the delay. With 200 ms and a delay of 0.1 the action is over after 200
    // ms, while the tween needs 300 to arrive.
    Drive(Tweens::Move(sprite, Para(TarPos, kVector), Seconds())).SetDelay(_delay);
  }
};

class UIAnimActionBezierLocalMove : public UIAnimActionBase {
  static constexpr int kDefaultSegments = 50;

  void DoPlay(Node& sprite) override {
    if (const auto start = StartPara(StartPos, kVector, CurPos)) sprite.SetLocalPosition(*start);
    // Reads the position after the start has been set, so the curve begins at StartPos, or at the
    // current place when there is none.
    auto points = BezierUtils::GetBeizerList(sprite.LocalPosition(), Para(ContrlPos, kVector), Para(TarPos, kVector),
                                             Para(SegmentNum, kInt, kDefaultSegments));
    Drive(Tweens::LocalPath(sprite, std::move(points), Seconds()));
  }
};

class UIAnimActionScale : public UIAnimActionBase {
  void DoPlay(Node& sprite) override {
    if (const auto start = StartPara(StartScale, kFloat, CurScale)) sprite.SetLocalScale(Vec3(*start));
    // The fallback counts only when the key is missing: a TarScale written as an int is found, and
    // its float slot reads 0.
    Drive(Tweens::Scale(sprite, Para(TarScale, kFloat, 1.0f), Seconds())).SetDelay(_delay);
  }
};

class UIAnimActionVector3Scale : public UIAnimActionBase {
  void DoPlay(Node& sprite) override {
    if (const auto start = StartPara(StartScaleV, kVector, CurScale)) sprite.SetLocalScale(*start);
    // No fallback is named here, so a missing TarScaleV gives a default Vec3 and not the 1 that
    // the uniform scale falls back to.
    Drive(Tweens::Scale(sprite, Para(TarScaleV, kVector), Seconds()));
  }
};

class UIAnimActionRotate : public UIAnimActionBase {
  void DoPlay(Node& sprite) override {
    // The angle is the one about z. Both the start and the target have 0 for x and y, so a tilt
    // about those axes is not kept.
    if (const auto start = StartPara(StartAngle, kFloat, CurAngle)) sprite.SetLocalEulerAngles({0, 0, *start});
    Drive(Tweens::LocalRotate(sprite, {0, 0, Para(TarAngle, kFloat)}, Seconds()));
  }
};

class UIAnimActionAnchorMoveY : public UIAnimActionBase {
  void DoPlay(Node& sprite) override {
    const Handle<RectTransform> rect = sprite.GetRectTransform();
    // No tween starts without a RectTransform, yet the base still counts the time down, so the
    // batch ends as usual.
    if (!rect) return;

    // StartPos and TarPos are read as floats here, while the other moves read vectors. The start
    // changes y and keeps the current x.
    if (const auto y = StartPara(StartPos, kFloat, CurPos)) rect->SetAnchoredPosition({rect->AnchoredPosition().x, *y});
    Drive(Tweens::AnchoredMoveY(sprite, Para(TarPos, kFloat), Seconds()));
  }
};

class UIAnimActionAnchorMove : public UIAnimActionBase {
  void DoPlay(Node& sprite) override {
    const Handle<RectTransform> rect = sprite.GetRectTransform();
    if (!rect) return;

    // The positions are stored as Vec3, and the conversion to Vec2 leaves z out.
    if (const auto start = StartPara(StartPos, kVector, CurPos)) rect->SetAnchoredPosition(Vec2(*start));
    Drive(Tweens::AnchoredMove(sprite, Vec2(Para(TarPos, kVector)), Seconds())).SetDelay(_delay);
  }
};

class UIAnimActionColor : public UIAnimActionBase {
  void DoPlay(Node& sprite) override {
    const Handle<Graphic> graphic = sprite.GetComponent<Graphic>();
    // As with a missing RectTransform, only the countdown runs.
    if (!graphic) return;

    if (const auto start = StartPara(StartColor, kColor, CurColor)) graphic->SetColor(*start);
    Drive(UiTweens::Tint(*graphic, Para(TarColor, kColor), Seconds()));
  }
};

// Fades the target's own graphic or, with CondtainChild or without a graphic, everything below it.
class UIAnimActionFade : public UIAnimActionBase {
  void DoPlay(Node& sprite) override {
    const std::optional<float> start = StartPara(StartAlpha, kFloat, CurAlpha);
    const float target = Para(TarAlpha, kFloat, 1.0f);
    const Handle<Graphic> graphic = sprite.GetComponent<Graphic>();
    if (!graphic || Para(CondtainChild, kBool)) {
      FadeGroups(sprite, start, target);
      FadeEffects(sprite, start, target);
      return;
    }

    if (start) graphic->SetAlpha(*start);
    Drive(UiTweens::Fade(*graphic, target, Seconds()));
  }

  void FadeGroups(Node& sprite, std::optional<float> start, float target) {
    const Search search = Para(IncludeInactive, kBool) ? Search::IncludeInactive : Search::ActiveOnly;
    // Groups are added to the target and to the canvases below it before the groups are collected,
    // so that the list holds the new ones too.
    sprite.GetOrAddComponent<CanvasGroup>();
    for (const auto& canvas : sprite.GetComponentsInChildren<Canvas>(search)) {
      canvas->GetNode().GetOrAddComponent<CanvasGroup>();
    }

    _subCanvasGroups = sprite.GetComponentsInChildren<CanvasGroup>(search);
    for (const Handle<CanvasGroup>& group : _subCanvasGroups) {
      if (start) group->SetAlpha(*start);
      // Drive keeps a single tween, too few for several groups, so the ease is set here and OnStop
      // reaches these tweens through _subCanvasGroups.
      UiTweens::Fade(*group, target, Seconds()).SetEase(_ease);
    }
  }

  void FadeEffects(Node& sprite, std::optional<float> start, float target) const {
    // IncludeInactive has no effect here: the effects are looked up with the default search.
    for (const Handle<BaseCtrl>& effect : sprite.GetComponentsInChildren<BaseCtrl>()) {
      if (start) effect->SetAlpha(*start);
      effect->DOFade(target, Seconds()).SetEase(_ease);
    }
  }

  // The effects are left to finish.
  void OnStop() override {
    // Stop calls this after killing the base's own tween. The list is empty if only the graphic
    // was faded, and a handle may have lost its group since the fade began.
    for (const Handle<CanvasGroup>& group : _subCanvasGroups) {
      if (group) Tweens::Kill(*group);
    }
  }

  std::vector<Handle<CanvasGroup>> _subCanvasGroups;
};

Ref<UIAnimActionBase> Create(UIAnimAction kind) {
  switch (kind) {
    case UIAnimAction::LocalMove: return MakeRef<UIAnimActionLocalMove>();
    case UIAnimAction::Move: return MakeRef<UIAnimActionMove>();
    case UIAnimAction::BezierLocalMove: return MakeRef<UIAnimActionBezierLocalMove>();
    case UIAnimAction::Fade: return MakeRef<UIAnimActionFade>();
    case UIAnimAction::Scale: return MakeRef<UIAnimActionScale>();
    case UIAnimAction::Rotate: return MakeRef<UIAnimActionRotate>();
    case UIAnimAction::ScaleV: return MakeRef<UIAnimActionVector3Scale>();
    case UIAnimAction::AnchorMoveY: return MakeRef<UIAnimActionAnchorMoveY>();
    case UIAnimAction::AnchorMove: return MakeRef<UIAnimActionAnchorMove>();
    case UIAnimAction::Color: return MakeRef<UIAnimActionColor>();
    // Wait ends up here as well, as does a value outside the enum, so the caller gets an action in
    // each case.
    default: return MakeRef<UIAnimActionWait>();
  }
}

}  // namespace

// Init gives the action its logic, target and time before the caller sees it, which leaves only
// the parameters and options to set.
Ref<UIAnimActionBase> UIAnimActionFactory::Get(UIAnimAction kind, UIAnimLogic& animLogic, const Handle<Node>& sprite,
                                               int time) {
  Ref<UIAnimActionBase> action = Create(kind);
  action->Init(animLogic, sprite, time);
  return action;
}

}  // namespace Tessel
