/*
 * Drives a component's life from three inputs: its own switch, its node's activity and whether it
 * is marked for destruction. SetEnabled, Destroy and DestroyNow change a flag and then call
 * FollowNodeActivity, which compares the wanted state with the current one and sends the callbacks
 * that are due.
 */
#include "engine/scene/Component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Collections.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/Element.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"

namespace engine {

Node& Component::GetNode() const {
  return *_node;
}

RectTransform& Component::GetRectTransform() const {
  return *_node->GetRectTransform();
}

std::string Component::TypeName() const {
  const char* mangled = typeid(*this).name();
  // The demangler allocates its result with malloc, hence std::free. If it fails, the raw name is
  // returned.
  const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), std::free);
  return name ? name.get() : mangled;
}

void Component::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;

  _enabled = enabled;
  FollowNodeActivity();
}

void Component::Destroy() {
  if (std::exchange(_doomed, true)) return;

  Scene::DestroyAtEndOfFrame(*this);
  // The mark set above makes the component unfit to run, so a running one gets OnDisable now and
  // not at the end of the frame.
  FollowNodeActivity();
}

void Component::DestroyNow() {
  if (std::exchange(_dying, true)) return;

  // Removal from the node's list below may drop the last other reference while this method is
  // still running.
  const Ref<Component> keepAlive = this;
  // Set before following the node, so that a component never created is not created just to be
  // destroyed.
  _doomed = true;
  FollowNodeActivity();
  if (_created) Send(&Component::OnDestroy);
  StopRoutines();

  if (_node) RemoveFirst(_node->_components, this);
  Expire();
}

Handle<Routine> Component::StartRoutine(Task<> task, std::source_location origin) {
  if (!_node || !_node->IsActiveInHierarchy()) return nullptr;

  _hasRoutines = true;
  return Spawn(this, std::move(task), origin);
}

void Component::StopRoutines() {
  if (std::exchange(_hasRoutines, false)) Routine::StopAllOf(*this);
}

void Component::ReadElement(const Element& element) {
  element.Fail(Format("{0} takes no nested elements", TypeName()));
}

void Component::LogFailure() const {
  Log::CurrentException(Format("{0} on {1}", TypeName(), _node ? _node->FullPath() : "a destroyed node"));
}

// Any callback may switch or destroy the node, so each step looks at the state afresh.
void Component::FollowNodeActivity() {
  const Ref<Component> keepAlive = this;
  const auto nodeIsActive = [this] { return _node && _node->IsActiveInHierarchy(); };

  if (!_created && !_doomed && nodeIsActive()) {
    _created = true;
    Send(&Component::OnCreate);
  }
  if (!nodeIsActive()) StopRoutines();

  // If OnCreate switched the component off, this is false and OnEnable is not sent.
  const bool shouldRun = _enabled && !_doomed && nodeIsActive();
  if (_running == shouldRun) return;

  // Set before the callback, so that a nested call sees the new state: switching off inside
  // OnEnable then sends OnDisable.
  _running = shouldRun;
  if (_running) Scene::Schedule(*this);
  Send(_running ? &Component::OnEnable : &Component::OnDisable);
}

}  // namespace engine
