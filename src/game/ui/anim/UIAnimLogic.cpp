/*
 * Plays queued actions batch by batch: Play starts the first batch, and each update counts the
 * running actions down and, once a main action has ended, starts the next batch or reports Over. A
 * batch needs a main action, since extra ones never end it.
 */
#include "game/ui/anim/UIAnimLogic.h"

#include "engine/scene/Node.h"

namespace Tessel {

UIAnimLogic::UIAnimLogic(Node& sprite, Listener callBack) : _sprite(&sprite), _callBack(std::move(callBack)) {}

UIAnimActionBase& UIAnimLogic::AddAction(UIAnimAction actionType, int time) {
  return *_actionQueue.emplace_back(UIAnimActionFactory::Get(actionType, *this, _sprite, time));
}

void UIAnimLogic::Play() {
  _ready = true;
  CheckNextAction();
}

void UIAnimLogic::Stop() {
  _isOver = true;
  _ready = false;
  _callBack = nullptr;
  for (const auto& action : std::exchange(_runningAction, {})) action->Stop();
}

void UIAnimLogic::DoFrameUpdate(int64_t time, int delta) {
  if (!_ready || _isOver) return;

  // A callback may stop the animation, which empties the list.
  for (size_t i = 0; i < _runningAction.size(); ++i) ScanAction(*_runningAction[i], time, delta);
  if (_isOver || (!_nextAction && !_runningAction.empty())) return;

  // Extra actions that are still counting are dropped here without a Stop, so their names are
  // never reported.
  _runningAction.clear();
  _nextAction = false;
  CheckNextAction();
  if (!_runningAction.empty()) return;

  _isOver = true;
  std::exchange(_callBack, nullptr)(Over, *this);
}

void UIAnimLogic::ScanAction(UIAnimActionBase& action, int64_t time, int delta) {
  if (action.IsOver()) return;

  action.DoFrameUpdate(time, delta);
  // The name is copied because the callback may call Stop, which can free the action that owns it.
  if (action.IsOver() && !action.Name().empty()) _callBack(std::string(action.Name()), *this);
}

void UIAnimLogic::CheckNextAction() {
  while (!_actionQueue.empty()) {
    UIAnimActionBase& action = *_runningAction.emplace_back(std::move(_actionQueue.front()));
    _actionQueue.pop_front();
    action.Play();
    if (!action.ExcuteNext()) return;
  }
}

}  // namespace Tessel
