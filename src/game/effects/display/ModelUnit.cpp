/*
 * Binds a node to an action player and passes actions on to that player. Starting an action resets
 * the speed factor, so a wanted length has to be set after PlayAction, when the player knows the
 * state to measure.
 */
#include "game/effects/display/ModelUnit.h"

namespace Tessel {

void ModelUnit::BindDisplay(Node* display, Ref<INamedActionPlayer> actionPlayer) {
  _display = display;
  if (actionPlayer) _actionPlayer = std::move(actionPlayer);
}

void ModelUnit::Dispose() {
  if (_display) _display->DestroyNow();
  _display = nullptr;
  _actionPlayer = nullptr;
}

void ModelUnit::PlayAction(const std::string& actionName, ActionNotify onBegin, ActionNotify onEnd) {
  if (!_actionPlayer) return;

  _speedFactor = 1;
  // Both listeners are in place before the state is entered, so its notices cannot reach those of
  // the action before.
  _actionPlayer->SetOnAnimationBegin(std::move(onBegin));
  _actionPlayer->SetOnAnimationEnd(std::move(onEnd));
  _actionPlayer->EnterState(actionName);
}

void ModelUnit::StopAction() {
  if (_actionPlayer) _actionPlayer->ExitState();
}

void ModelUnit::SetAbsAnimLength(int length) {
  _speedFactor = 1;
  if (length < 1 || !_actionPlayer) return;

  // Seconds over milliseconds, hence the 1000. A clip of 2 seconds that should take 500 ms gives 2
  // / 500 * 1000 = 4, four times the speed. A length below 1 has already left the factor at 1.
  _speedFactor = _actionPlayer->GetAnimLength(_actionPlayer->CurrAnimState()) / static_cast<float>(length) * 1000;
}

int ModelUnit::GetAbsAnimLength(const std::string& stateName) const {
  return _actionPlayer ? ToInt(_actionPlayer->GetAnimLength(stateName) * 1000) : 0;
}

}  // namespace Tessel
