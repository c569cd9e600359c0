#pragma once

#include <string>

#include "game/Prelude.h"

namespace engine {
class Animator;
class Node;
}  // namespace engine

namespace Tessel {

using ActionNotify = Callback<void(const std::string& stateName)>;

// Plays named states, and tells once when each begins and once when it has run through.
class INamedActionPlayer : public Object {
 public:
  virtual std::string CurrAnimState() const = 0;
  virtual bool ExitState() = 0;
  virtual bool EnterState(const std::string& stateName) = 0;
  virtual void SetOnAnimationEnd(ActionNotify notifyFunc) = 0;
  virtual void SetOnAnimationBegin(ActionNotify notifyFunc) = 0;
  virtual void Update(float delta, float dt2) = 0;
  // Seconds.
  virtual float GetAnimLength(const std::string& stateName) const = 0;
};

// Plays them on an animator.
class BaseNamedActionPlayer : public INamedActionPlayer {
 public:
  void BindAnimator(Animator* animator);
  bool Active() const { return static_cast<bool>(_animator); }

  std::string CurrAnimState() const override { return _curActionName; }
  bool ExitState() override;
  bool EnterState(const std::string& stateName) override;
  void SetOnAnimationEnd(ActionNotify notifyFunc) override { _actionCompleteNotify = std::move(notifyFunc); }
  void SetOnAnimationBegin(ActionNotify notifyFunc) override { _actionBeginNotify = std::move(notifyFunc); }
  void Update(float delta, float dt2) override;
  // That of the state being played, whatever is asked for; 1 at rest.
  float GetAnimLength(const std::string& stateName) const override;

 private:
  void SetAction(std::string name);
  bool IsPlayingAction() const { return _animator && !_curActionName.empty(); }

  Handle<Animator> _animator;
  std::string _curActionName;
  ActionNotify _actionBeginNotify;
  ActionNotify _actionCompleteNotify;
  bool _actionBeginNotified = false;
  bool _actionCompleteNotified = false;
};

}  // namespace Tessel
