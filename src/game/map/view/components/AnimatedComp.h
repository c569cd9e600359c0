#pragma once

#include "game/map/view/components/IComp.h"

namespace engine {
class Animator;
}  // namespace engine

namespace Tessel {

// The base of the components that play a sprite's building state on an animator.
class AnimatedComp : public IComp {
 public:
  void Dispose() override;

 protected:
  // The clip that the animator is in; empty without one.
  std::string PlayingState() const;
  // For a sprite without a state of its own: takes over the clip that the animator has moved on to, if it has.
  bool AdoptPlayingState();
  // Does nothing when the animator lacks that clip.
  void FindAndPlay(const std::string& state);
  // As a share of the clip's length.
  virtual float StartOf(const std::string& /*state*/) { return 0; }

  Handle<Animator> _anis;
  Handle<MBaseSpriteInfo> _baseInfo;
  std::string _currState;
};

}  // namespace Tessel
