/*
 * Looks up the requested class among the registered objects, then queues the change or, with
 * StateChangeType::Immediately, makes it at once. Update drains the queue through ChangeTo, which
 * exits the old state, enters the new one and then reports to _stateChange.
 */
#include "game/framework/core/StateMachine.h"

#include <stdexcept>

#include "game/framework/util/TypeName.h"

namespace Tessel {

void StateMachine::AddState(Ref<IState> state) {
  // typeid of a reference to a polymorphic object yields its actual class, which is the key here.
  const IState& added = *state;
  if (Find(typeid(added))) throw std::logic_error("状态已经存在");

  _states.push_back(std::move(state));
}

void StateMachine::Update() {
  // If a state switches to Immediately on the way, the remaining commands stay queued until
  // Default returns.
  while (_changeType == StateChangeType::Default && !_commandQueue.empty()) {
    const Ref<IState> next = std::move(_commandQueue.front());
    _commandQueue.pop_front();
    if (next != _currentState) ChangeTo(next);
  }
  if (const auto state = _currentState) state->OnUpdate();
}

void StateMachine::ChangeTo(const Ref<IState>& state) {
  // The local copy holds the state while its own OnExit runs, even if that replaces _currentState.
  if (const auto previous = _currentState) previous->OnExit();

  _currentState = state;
  if (state) state->OnEnter();
  _stateChange(*this);
}

void StateMachine::Execute() {
  if (const auto state = _currentState) state->OnExecute();
}

void StateMachine::Destroy() {
  for (const auto& state : std::vector(_states)) state->OnDestroy();
  _states.clear();
}

Ref<IState> StateMachine::Find(const std::type_info& type) const {
  for (const auto& state : _states) {
    const IState& candidate = *state;
    if (typeid(candidate) == type) return state;
  }
  return nullptr;
}

Ref<IState> StateMachine::StateOf(const std::type_info& type, const char* failure) const {
  if (auto state = Find(type)) return state;
  throw std::logic_error(failure + TypeName(type));
}

void StateMachine::RequestChange(Ref<IState> state) {
  if (_changeType == StateChangeType::Immediately) {
    ChangeTo(state);
  } else {
    _commandQueue.push_back(std::move(state));
  }
}

}  // namespace Tessel
