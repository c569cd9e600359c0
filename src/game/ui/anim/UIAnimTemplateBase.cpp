/*
 * Turns a UIAnimTemplate into queued scale, slide and fade actions. The factory has PrepareAction
 * fill the UIAnimLogic through Steps, then sets the callback and wraps the logic; nothing moves
 * until Play. Each main step makes a batch of its own, so their times add up, while the fades
 * beside them add nothing.
 */
#include "game/ui/anim/UIAnimTemplateBase.h"

#include <optional>

#include "game/ui/anim/UIAnimLogic.h"

namespace Tessel {
namespace {

using enum UIAnimParaKey;

// An empty start leaves the start key out, so the tween goes on from the current value.
constexpr std::optional<float> kCurrent;
constexpr float kSmall = 0.65f;
constexpr float kOvershoot = 1.02f;
constexpr float kBelowScreen = -170;
constexpr float kOnScreen = 30;

// Appends the steps that the templates are made of. Times are milliseconds.
class Steps {
 public:
  Steps(UIAnimLogic& anim, bool includeInactive) : _anim(anim), _includeInactive(includeInactive) {}

  Steps& Scale(int time, std::optional<float> from, float to, Ease ease = Ease::OutQuad) {
    _last = &_anim.AddAction(UIAnimAction::Scale, time).SetPara(TarScale, to).SetEase(ease);
    if (from) _last->SetPara(StartScale, *from);
    return *this;
  }

  Steps& Slide(int time, float from, float to, Ease ease) {
    _last = &_anim.AddAction(UIAnimAction::AnchorMoveY, time).SetPara(StartPos, from).SetPara(TarPos, to).SetEase(ease);
    return *this;
  }

  Steps& Fade(int time, std::optional<float> from, float to, Ease ease = Ease::OutQuad) {
    _last = &_anim.AddAction(UIAnimAction::Fade, time).SetPara(TarAlpha, to).SetEase(ease);
    _last->SetPara(CondtainChild, true).SetPara(IncludeInactive, _includeInactive);
    if (from) _last->SetPara(StartAlpha, *from);
    return *this;
  }

  // Runs beside the step before it.
  void WithFade(int time, std::optional<float> from, float to, Ease ease = Ease::OutQuad) {
    // Must come before Fade, which moves _last on to the new step. A step has to exist already, as
    // _last is null at first.
    _last->SetExcuteNext();
    Fade(time, from, to, ease);
    // As an extra action the fade cannot end the batch: in TipIn a fade of 100 ms runs beside a
    // scale of 150, and the batch lasts the 150.
    _last->SetExtraAction();
  }

 private:
  UIAnimLogic& _anim;
  bool _includeInactive;
  UIAnimActionBase* _last = nullptr;
};

bool PrepareAction(UIAnimLogic& anim, UIAnimTemplate temp, bool includeInactive) {
  // Relies on the enum's order: TipIn, TipOut, PanelIn and PanelOut come first, and the templates
  // after them ignore includeInactive.
  Steps steps(anim, includeInactive && temp <= UIAnimTemplate::PanelOut);
  switch (temp) {
    case UIAnimTemplate::TipIn:
      // Holds the target small at alpha 0 for 50 ms, grows it slightly past full size in 150 and
      // settles it in 33, so 233 ms without frame rounding.
      steps.Scale(50, kSmall, kSmall).WithFade(50, 0, 0);
      steps.Scale(150, kCurrent, kOvershoot, Ease::OutCubic).WithFade(100, kCurrent, 1, Ease::OutCubic);
      steps.Scale(33, kCurrent, 1, Ease::OutCubic);
      return true;
    case UIAnimTemplate::TipOut:
      steps.Scale(33, 1, kOvershoot);
      steps.Scale(100, kCurrent, kSmall, Ease::InCubic).WithFade(100, 1, 0, Ease::InCubic);
      return true;
    case UIAnimTemplate::PanelIn:
      steps.Scale(100, kSmall, kSmall).WithFade(100, 0, 0);
      steps.Scale(210, kSmall, kOvershoot, Ease::OutCubic).WithFade(100, 0, 1, Ease::OutCubic);
      steps.Scale(100, kCurrent, 0.99f, Ease::OutCubic).Scale(50, kCurrent, 1, Ease::OutCubic);
      return true;
    case UIAnimTemplate::PanelOut:
      steps.Scale(66, 1, kOvershoot, Ease::InCubic);
      steps.Scale(134, kCurrent, 0.64f, Ease::InCubic).WithFade(134, 1, 0, Ease::InCubic);
      return true;
    case UIAnimTemplate::DownIn:
    case UIAnimTemplate::MainMenuIn:
      steps.Slide(300, kBelowScreen, kOnScreen, Ease::OutBack).WithFade(300, 0, 1);
      return true;
    case UIAnimTemplate::DownOut:
    case UIAnimTemplate::MainMenuOut:
      steps.Slide(300, kOnScreen, kBelowScreen, Ease::InBack).WithFade(300, 1, 0);
      return true;
    case UIAnimTemplate::PanelMaskIn: steps.Fade(200, 0, 1); return true;
    case UIAnimTemplate::PanelMaskOut: steps.Fade(200, 1, 0); return true;
    case UIAnimTemplate::Blink: steps.Fade(200, 1, 0).Fade(200, 0, 1); return true;
  }
  return false;
}

}  // namespace

UIAnimTemplateBase::UIAnimTemplateBase(UIAnimLogic& animLogic) : _animLogic(&animLogic) {}

void UIAnimTemplateBase::Play() {
  _animLogic->Play();
}

void UIAnimTemplateBase::Stop() {
  _animLogic->Stop();
}

Ref<UIAnimTemplateBase> UIAnimTemplateFactory::CreateUIAnimTemplate(UIAnimLogic& animLogic, UIAnimTemplate temp,
                                                                    const Action& callback, bool includeInactive) {
  // For an unknown template nothing has been queued, and the logic's callback stays as it was.
  if (!PrepareAction(animLogic, temp, includeInactive)) return nullptr;

  // Replaces an earlier listener and passes on only the end, not the names of actions. The
  // callback is captured by value because the listener outlives this call.
  animLogic.SetCallback(UIAnimLogic::Listener([callback](const std::string& name, UIAnimLogic&) {
    if (name == UIAnimLogic::Over) callback();
  }));
  return MakeRef<UIAnimTemplateBase>(animLogic);
}

}  // namespace Tessel
