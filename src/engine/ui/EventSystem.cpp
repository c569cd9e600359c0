/*
 * Turns touches and the wheel into calls on the handlers of nodes. `Update` first calls the
 * selected node, then passes each touch to the `Gesture` kept for its finger, and last sends the
 * wheel to the nearest node that hears it. A gesture picks its receivers at the press, searching
 * upwards from the node hit, and mostly keeps them to the release, while hovering follows the
 * finger. Handlers may change the tree or the selection, so state is updated before many of the
 * calls and handles are tested again after them.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "engine/base/Log.h"
#include "engine/device/Input.h"
#include "engine/ui/TreeQueries.h"

namespace engine {
namespace {

// A wheel axis of 0.1 reaches the handlers as 1.
constexpr float kNotchesPerWheelAxis = 10;

// The nearest node, from this one upwards, that hears such events.
template <class Handler>
Handle<Node> ReceiverFor(Handle<Node> node) {
  while (node && !FindEnabled<Handler>(*node)) node = node->Parent();
  return node;
}

// A handler may add or remove components, or destroy the node.
template <class Handler, class... Params, class... Args>
// NOLINTNEXTLINE(performance-unnecessary-value-param): a copy, since a handler may empty the caller's handle.
void Send(Handle<Node> node, void (Handler::*method)(Params...), const Args&... args) {
  for (size_t i = 0; node && i < node->Components().size(); ++i) {
    // Keeps the component alive while its own method runs, even if that method removes it.
    const Ref<Component> component = node->Components()[i];
    auto* handler = dynamic_cast<Handler*>(component.Get());
    if (handler && component->IsActiveAndEnabled()) Guarded("a pointer handler", [&] { (handler->*method)(args...); });
  }
}

// One finger, from its press to its release.
class Gesture {
 public:
  void Press(const Touch& touch) {
    _event = {.pointerId = touch.fingerId, .pressPosition = touch.position};
    Follow(touch);

    const Handle<Node> hit = _event.hit;
    // A press outside the selected node's reach clears the selection; it selects nothing by
    // itself.
    if (ReceiverFor<SelectHandler>(hit) != EventSystem::Selected()) EventSystem::Select(nullptr);

    _pressed = ReceiverFor<PressHandler>(hit);
    _clicked = ReceiverFor<ClickHandler>(hit);
    // A click receiver counts only at or inside the pressed node. A button in a pressable panel
    // keeps its click, but pressing a knob in a clickable row doesn't click the row.
    if (_pressed && _clicked != _pressed && !(_clicked && _clicked->IsInside(*_pressed))) _clicked = nullptr;
    _dragged = ReceiverFor<DragHandler>(hit);

    Send(_pressed, &PressHandler::OnPointerDown, _event);
    Send(_dragged, &DragHandler::OnDragPossible, _event);
  }

  void Move(const Touch& touch) {
    Follow(touch);
    if (!_dragged || _event.delta == Vec2()) return;

    // Measured from the press and not from the last step, so a slow drag starts too. The move that
    // starts it also sends `OnDrag`.
    if (!_event.isDragging && glm::distance(_event.position, _event.pressPosition) >= EventSystem::kDragThreshold) {
      BeginDrag();
    }
    if (_event.isDragging) Send(_dragged, &DragHandler::OnDrag, _event);
  }

  void Release(bool mayClick) {
    // Decided first: letting go may move or hide what is under the finger.
    const bool clicks = mayClick && ReceiverFor<ClickHandler>(_event.hit) == _clicked;
    // Without a receiver the handles are null and `Send` does nothing, so only the drag needs a
    // test of its own.
    Send(_pressed, &PressHandler::OnPointerUp, _event);
    if (clicks) Send(_clicked, &ClickHandler::OnPointerClick, _event);
    if (_event.isDragging) Send(_dragged, &DragHandler::OnEndDrag, _event);
    Hover(nullptr);
  }

 private:
  void Follow(const Touch& touch) {
    // At the press there is no earlier position to subtract.
    _event.delta = touch.phase == TouchPhase::Began ? Vec2() : touch.position - _event.position;
    _event.position = touch.position;
    _event.hit = EventSystem::Raycast(touch.position);
    Hover(_event.hit);
  }

  // Another node's drag takes the gesture away from what was pressed.
  void BeginDrag() {
    _event.isDragging = true;
    Send(_dragged, &DragHandler::OnBeginDrag, _event);
    // A node that hears both keeps its click even after being dragged.
    if (_clicked != _dragged) _clicked = nullptr;
    // Emptied before the call, so `Release` doesn't send a second `OnPointerUp`.
    if (_pressed != _dragged) Send(std::exchange(_pressed, nullptr), &PressHandler::OnPointerUp, _event);
  }

  // The hovered nodes are the target and all its ancestors. Those no longer among them get their
  // exit first, then new ones enter from the inside out.
  void Hover(const Handle<Node>& target) {
    for (Handle<Node>& node : _hovered) {
      const bool stays = node && target && target->IsInside(*node);
      if (!stays) Send(std::exchange(node, nullptr), &HoverHandler::OnPointerExit, _event);
    }
    std::erase_if(_hovered, [](const Handle<Node>& node) { return !node; });

    // The enter handler may have destroyed the node, so it is tested before asking for its parent.
    for (Handle<Node> node = target; node; node = node ? node->Parent() : nullptr) {
      if (std::find(_hovered.begin(), _hovered.end(), node) != _hovered.end()) continue;

      _hovered.push_back(node);
      Send(node, &HoverHandler::OnPointerEnter, _event);
    }
  }

  PointerEvent _event;
  Handle<Node> _pressed;
  Handle<Node> _clicked;
  Handle<Node> _dragged;
  std::vector<Handle<Node>> _hovered;
};

std::map<int, Gesture> gestures;
Handle<Node> selected;

// The gesture is out of the map while its handlers run, since one of them may reset the event system.
void Process(const Touch& touch) {
  // A new press replaces whatever is left of an earlier gesture with the same finger.
  if (touch.phase == TouchPhase::Began) gestures[touch.fingerId] = {};
  auto entry = gestures.extract(touch.fingerId);
  // Happens for a finger whose press came before a `Reset`; the rest of its touch is ignored.
  if (!entry) return;

  Gesture& gesture = entry.mapped();
  if (touch.phase == TouchPhase::Began) {
    gesture.Press(touch);
  } else if (touch.phase != TouchPhase::Canceled) {
    gesture.Move(touch);
  }

  // An ended touch has been moved above, so its last position decides the click. A cancelled one
  // is released without a click.
  if (touch.IsOver()) {
    gesture.Release(/*mayClick=*/touch.phase == TouchPhase::Ended);
  } else {
    gestures.insert(std::move(entry));
  }
}

}  // namespace

void EventSystem::Update() {
  Send(selected, &SelectHandler::OnUpdateSelected);

  for (const Touch& touch : Input::Touches()) {
    if (!touch.isWheelPinch) Process(touch);
  }

  if (Input::WheelAxis() == 0) return;
  const Handle<Node> receiver = ReceiverFor<WheelHandler>(Raycast(Input::PointerPosition()));
  Send(receiver, &WheelHandler::OnWheel, Input::WheelAxis() * kNotchesPerWheelAxis);
}

// Drops everything silently: no exit, release or deselect is sent.
void EventSystem::Reset() {
  gestures.clear();
  selected = nullptr;
}

Handle<Node> EventSystem::Selected() {
  return selected;
}

void EventSystem::Select(Node* node) {
  const Handle<Node> next = node;
  if (selected == next) return;

  // The new selection is in place before the old node hears of it. If `OnDeselect` selects yet
  // another node, that call has sent its own `OnSelect`, and this one is left out.
  Send(std::exchange(selected, next), &SelectHandler::OnDeselect);
  if (selected == next) Send(next, &SelectHandler::OnSelect);
}

}  // namespace engine
