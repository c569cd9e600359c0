#pragma once

#include <deque>
#include <typeinfo>
#include <vector>

#include "game/Prelude.h"

namespace Tessel {

class IState : public Object {
 public:
  virtual void OnEnter() = 0;
  virtual void OnExecute() = 0;
  virtual void OnExit() = 0;
  virtual void OnDestroy() = 0;
  virtual void OnUpdate() = 0;
};

enum class StateChangeType {
  Default = 0,  // A change waits for the next Update.
  Immediately = 1,
};

// Runs one state object of each class. Changes are queued, so a state never leaves in the middle of its own work.
class StateMachine {
 public:
  // Throws if a state of the same class is registered.
  void AddState(Ref<IState> state);

  // Both throw if no state of the class is registered.
  template <class T>
  void ChangeState() {
    RequestChange(StateOf(typeid(T), "Can't Find State "));
  }
  template <class T>
  T& PeekState() const {
    return static_cast<T&>(*StateOf(typeid(T), "Can't Find State:"));
  }

  // Carries out the queued changes, including those that they queue, then updates the current state.
  void Update();
  void ChangeTo(const Ref<IState>& state);
  void Execute();
  // Destroys and forgets every registered state. The current one is not exited.
  void Destroy();

  Ref<IState> CurrentState() const { return _currentState; }
  void SetCurrentState(Ref<IState> state) { _currentState = std::move(state); }
  void SetChangeType(StateChangeType type) { _changeType = type; }
  void SetStateChange(Callback<void(StateMachine&)> callback) { _stateChange = std::move(callback); }

 private:
  Ref<IState> Find(const std::type_info& type) const;
  Ref<IState> StateOf(const std::type_info& type, const char* failure) const;
  void RequestChange(Ref<IState> state);

  Ref<IState> _currentState;
  Callback<void(StateMachine&)> _stateChange;
  std::deque<Ref<IState>> _commandQueue;
  std::vector<Ref<IState>> _states;
  StateChangeType _changeType = StateChangeType::Default;
};

}  // namespace Tessel
