#pragma once

#include "game/framework/containers/SimpleList.h"
#include "game/ui/anim/UIAnimLogic.h"
#include "game/ui/anim/UIAnimTemplateBase.h"

namespace Tessel {

// Keeps the UI animations until they are over, and counts them down. The one instance is `UICollection::AnimManager()`.
class UIAnimManager {
 public:
  UIAnimManager();

  // It does nothing until it is played.
  Ref<UIAnimLogic> AddAnim(Node& tran, UIAnimLogic::Listener callBack = {});

  // Plays a ready-made animation. An unknown one calls back at once and gives nothing.
  Ref<UIAnimTemplateBase> DoTemplate(Node& tran, UIAnimTemplate temp, const Action& callBack = {},
                                     bool includeInactive = false);

  // An animation that a callback adds is counted down in the same pass.
  void DoFrameUpdate(int64_t time, int delta);

 private:
  // Keeps an animation until it is over.
  bool ScanAnim(const Ref<UIAnimLogic>& anim);

  SimpleList<Ref<UIAnimLogic>> _animList;
  int64_t _time = 0;
  int _delta = 0;
};

}  // namespace Tessel
