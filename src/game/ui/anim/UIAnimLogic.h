#pragma once

#include <deque>

#include "game/ui/anim/UIAnimActionBase.h"

namespace Tessel {

// One animation of one node: a queue of actions, played once in batches. A batch is a run of actions joined by
// `SetExcuteNext`, and lasts until the first of its main actions has run out.
//
//   const Ref<UIAnimLogic> anim = UICollection::AnimManager().AddAnim(node, {this, &Badge::AfterAnim});
//   anim->AddAction(UIAnimAction::Scale, 200).SetPara(UIAnimParaKey::TarScale, 1.2f).SetExcuteNext();
//   anim->AddAction(UIAnimAction::Fade, 200).SetPara(UIAnimParaKey::TarAlpha, 0.0f).SetExtraAction();
//   anim->Play();
class UIAnimLogic : public Object {
 public:
  // Hears the name of each named action that has run out, and `Over` at the end.
  using Listener = Callback<void(const std::string& name, UIAnimLogic& logic)>;
  static constexpr char Over[] = "Over";

  UIAnimLogic(Node& sprite, Listener callBack);

  // `time` is milliseconds of the game clock.
  UIAnimActionBase& AddAction(UIAnimAction actionType, int time);
  void Play();
  // Freezes the target, and reports nothing.
  void Stop();
  void DoFrameUpdate(int64_t time, int delta);

  bool IsOver() const { return _isOver; }
  Handle<Node> Sprite() const { return _sprite; }
  bool NextAction() const { return _nextAction; }
  void SetNextAction(bool nextAction) { _nextAction = nextAction; }
  void SetCallback(Listener callBack) { _callBack = std::move(callBack); }

 private:
  void ScanAction(UIAnimActionBase& action, int64_t time, int delta);
  void CheckNextAction();

  Handle<Node> _sprite;
  Listener _callBack;
  std::deque<Ref<UIAnimActionBase>> _actionQueue;
  std::vector<Ref<UIAnimActionBase>> _runningAction;
  bool _isOver = false;
  bool _ready = false;
  // The current batch has ended.
  bool _nextAction = false;
};

}  // namespace Tessel
