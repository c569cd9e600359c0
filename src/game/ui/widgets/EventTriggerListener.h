/*
 * Turns the engine's virtual pointer and selection handlers into assignable callbacks, so that
 * other code can react to a node's events without a component class of its own. Users fetch the
 * listener with Get and assign the callbacks they need; each event then calls its callback
 * straight away with the node.
 */
#pragma once

#include "engine/device/Key.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "game/Prelude.h"

namespace Tessel {

// Passes the pointer events of its node to one callback each.
class EventTriggerListener : public Component,
                             public ClickHandler,
                             public PressHandler,
                             public HoverHandler,
                             public SelectHandler {
 public:
  using VoidDelegate = Callback<void(Node& go)>;
  using BoolDelegate = Callback<void(Node& go, bool state)>;
  using FloatDelegate = Callback<void(Node& go, float delta)>;
  using VectorDelegate = Callback<void(Node& go, Vec2 delta)>;
  using ObjectDelegate = Callback<void(Node& go, Node& other)>;
  using KeyCodeDelegate = Callback<void(Node& go, Key key)>;

  // The node's listener, added when it has none.
  static Handle<EventTriggerListener> Get(Node& go);

  // Handing over the node lets one function serve several nodes.
  void OnPointerClick(const PointerEvent&) override { onClick(GetNode()); }
  void OnPointerDown(const PointerEvent&) override { onDown(GetNode()); }
  void OnPointerEnter(const PointerEvent&) override { onEnter(GetNode()); }
  void OnPointerExit(const PointerEvent&) override { onExit(GetNode()); }
  void OnPointerUp(const PointerEvent&) override { onUp(GetNode()); }
  void OnSelect() override { onSelect(GetNode()); }
  void OnUpdateSelected() override { onUpdateSelect(GetNode()); }

  // Each event has a single slot, so assigning replaces what another user of the same node had
  // set. Press effects occupy onDown and onUp.
  VoidDelegate onClick;
  VoidDelegate onDown;
  VoidDelegate onEnter;
  VoidDelegate onExit;
  VoidDelegate onUp;
  VoidDelegate onSelect;
  VoidDelegate onUpdateSelect;
};

}  // namespace Tessel
