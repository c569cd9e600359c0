#pragma once

#include "game/Prelude.h"

namespace Tessel {

class UIAnimLogic;

enum class UIAnimTemplate {
  TipIn,
  TipOut,
  PanelIn,
  PanelOut,
  PanelMaskIn,
  PanelMaskOut,
  DownIn,
  DownOut,
  Blink,
  MainMenuIn,
  MainMenuOut,
};

// A ready-made animation, as `UIAnimManager::DoTemplate` returns it. It plays on whether or not it is kept.
class UIAnimTemplateBase : public Object {
 public:
  explicit UIAnimTemplateBase(UIAnimLogic& animLogic);

  void Play();
  // Freezes the target; the callback never comes.
  void Stop();

 private:
  Ref<UIAnimLogic> _animLogic;
};

class UIAnimTemplateFactory {
 public:
  // Fills the animation with the template's actions. Empty for an unknown template.
  static Ref<UIAnimTemplateBase> CreateUIAnimTemplate(UIAnimLogic& animLogic, UIAnimTemplate temp,
                                                      const Action& callback, bool includeInactive);
};

}  // namespace Tessel
