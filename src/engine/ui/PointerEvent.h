// What a component implements to hear the pointer. An event goes to the nearest node, from the graphic that was hit
// upwards, that has an enabled handler of its kind, and there to every such handler. docs/ui.md gives the order.
#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

// Positions are screen pixels from the bottom left.
struct PointerEvent {
  int pointerId = 0;
  Vec2 position;
  Vec2 delta;  // since the last frame
  Vec2 pressPosition;
  Handle<Node> hit;  // the top-most graphic under the pointer now
  bool isDragging = false;
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent& event) {}
  // Goes to the node that was pressed, wherever the pointer is.
  virtual void OnPointerUp(const PointerEvent& event) {}

 protected:
  ~PressHandler() = default;
};

class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent& event) = 0;

 protected:
  ~ClickHandler() = default;
};

// Unlike the others, these go to the node under the finger and to all its ancestors.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const PointerEvent& event) {}
  virtual void OnPointerExit(const PointerEvent& event) {}

 protected:
  ~HoverHandler() = default;
};

class DragHandler {
 public:
  // A press that would drag this node, if it moved.
  virtual void OnDragPossible(const PointerEvent& event) {}
  virtual void OnBeginDrag(const PointerEvent& event) {}
  virtual void OnDrag(const PointerEvent& event) {}
  virtual void OnEndDrag(const PointerEvent& event) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  // Positive away from the player.
  virtual void OnWheel(float notches) = 0;

 protected:
  ~WheelHandler() = default;
};

// These go to the event system's selected node only.
class SelectHandler {
 public:
  virtual void OnSelect() {}
  virtual void OnDeselect() {}
  // Once a frame while selected.
  virtual void OnUpdateSelected() {}

 protected:
  ~SelectHandler() = default;
};

}  // namespace engine
