/*
 * Plays states by name on an animator and works out from its normalized time when to notify.
 * EnterState and ExitState reset both notice flags, and Update, which has to be called regularly,
 * compares the time with 0 and 1.
 */
#include "game/effects/display/NamedActionPlayer.h"

#include "engine/animation/Animator.h"

namespace Tessel {

void BaseNamedActionPlayer::BindAnimator(Animator* animator) {
  _animator = animator;
  SetAction("");
}

bool BaseNamedActionPlayer::EnterState(const std::string& stateName) {
  if (stateName.empty() || !_animator) return true;

  SetAction(stateName);
  _animator->Play(stateName);
  return true;
}

bool BaseNamedActionPlayer::ExitState() {
  if (_animator) _animator->Play("_Idle");
  // With the name empty, the idle state counts as rest and sends no notices.
  SetAction("");
  return true;
}

void BaseNamedActionPlayer::SetAction(std::string name) {
  _curActionName = std::move(name);
  _actionBeginNotified = false;
  _actionCompleteNotified = false;
}

void BaseNamedActionPlayer::Update(float, float) {
  // A listener may enter another state.
  const std::string name = _curActionName;
  // The flag is set before the listener runs, so a state entered by the listener keeps its fresh
  // flags. If the time jumps from 0 to 1.2 between two updates, both notices come in this one
  // call, begin first.
  if (IsPlayingAction() && _animator->NormalizedTime() > 0 && !std::exchange(_actionBeginNotified, true)) {
    _actionBeginNotify(name);
  }
  if (IsPlayingAction() && _animator->NormalizedTime() >= 1 && !std::exchange(_actionCompleteNotified, true)) {
    _actionCompleteNotify(name);
  }
}

float BaseNamedActionPlayer::GetAnimLength(const std::string&) const {
  return IsPlayingAction() ? _animator->ClipLength(_curActionName) : 1;
}

}  // namespace Tessel
