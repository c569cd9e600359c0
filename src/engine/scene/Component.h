#pragma once

#include <source_location>
#include <string>

#include "engine/base/Callback.h"
#include "engine/base/Task.h"

namespace engine {

class Fields;
class Node;
class RectTransform;
struct Element;

// Behaviour or data attached to a node, which owns it. Made by `Node::AddComponent` or from a template.
//
// The callbacks come in this order: OnCreate (once, when its node is first active), OnEnable, OnStart (once, before its
// first update), OnUpdate and OnLateUpdate (each frame while active and enabled), OnDisable, OnDestroy (if it was
// created). An exception that leaves one of them is logged and goes no further.
class Component : public Object {
 public:
  // Throws once the node is destroyed.
  Node& GetNode() const;
  // Throws for a node without a rectangle.
  RectTransform& GetRectTransform() const;
  std::string TypeName() const;

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return _running; }

  // Switches it off now and removes it at the end of the frame.
  void Destroy();
  void DestroyNow();

  // As `Spawn`, and also dropped when the node is deactivated. On an inactive node nothing starts.
  Handle<Routine> StartRoutine(Task<> task, std::source_location origin = std::source_location::current());
  void StopRoutines();

  // Names the fields that a template can set and that a clone receives. An override calls its base class's first.
  virtual void Describe(Fields& fields) {}
  // Takes an element nested in the component's own in a template. Throws `TemplateError` for one that does not fit.
  virtual void ReadElement(const Element& element);

  // Sent by the renderer beside it, for all cameras together.
  virtual void OnBecameVisible() {}
  virtual void OnBecameInvisible() {}

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  virtual void OnPause(bool paused) {}
  virtual void OnFocus(bool focused) {}
  virtual void OnQuit() {}

  // These three come only while active and enabled.
  // The node's rectangle has a new size or pivot.
  virtual void OnRectChanged() {}
  // The node, or one of its ancestors, has a new parent.
  virtual void OnParentChanged() {}
  // A child was added, removed, moved among its siblings or switched.
  virtual void OnChildrenChanged() {}

 private:
  friend class Node;
  friend class RectTransform;
  friend class Scene;

  // Private, to be overridden but never called: reaching these is how the frame loop learns to skip a component.
  virtual void OnUpdate() { _updates = false; }
  virtual void OnLateUpdate() { _lateUpdates = false; }

  template <class... Args>
  void Send(void (Component::*callback)(Args...), Args... args) {
    const Ref<Component> keepAlive = this;
    try {
      (this->*callback)(args...);
    } catch (...) {
      LogFailure();
    }
  }
  void LogFailure() const;
  void FollowNodeActivity();

  Handle<Node> _node;
  Ref<Component> (*_makeAnother)() = nullptr;
  bool _enabled = true;
  bool _created = false;
  bool _running = false;
  bool _started = false;
  bool _doomed = false;
  bool _dying = false;
  bool _scheduled = false;
  bool _updates = true;
  bool _lateUpdates = true;
  bool _hasRoutines = false;
};

using ComponentFactory = Ref<Component> (*)();

template <class T>
Ref<Component> MakeComponent() {
  return MakeRef<T>();
}

}  // namespace engine
