/*
 * Keeps an animator on the clip named by a state, and remembers that name in `_currState` so that
 * derived components can tell a new state from the one already playing.
 */
#include "game/map/view/components/AnimatedComp.h"

#include "engine/animation/Animator.h"

namespace Tessel {

void AnimatedComp::Dispose() {
  _anis = nullptr;
  _baseInfo = nullptr;
  _currState.clear();
}

std::string AnimatedComp::PlayingState() const {
  const Ref<AnimationClip> clip = _anis ? _anis->CurrentClip() : nullptr;
  return clip ? clip->Name() : "";
}

bool AnimatedComp::AdoptPlayingState() {
  const std::string playing = PlayingState();
  if (playing.empty() || playing == _currState) return false;

  _currState = playing;
  FindAndPlay(playing);
  return true;
}

void AnimatedComp::FindAndPlay(const std::string& state) {
  const Ref<AnimationClip> clip = _anis ? _anis->FindClip(state) : nullptr;
  if (!clip) return;

  // A clip no longer than one frame is held still: at 25 frames per second, anything up to 0.04 s.
  const bool isStill = clip->Length() <= 1 / clip->FrameRate();
  _anis->SetSpeed(isStill ? 0 : 1);
  _anis->Play(state, StartOf(state));
}

}  // namespace Tessel
