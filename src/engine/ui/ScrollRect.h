#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Alignment.h"
#include "engine/ui/PointerEvent.h"

namespace engine {

class Scrollbar;

// Moves its content within a viewport, by drag, inertia, wheel or scroll bar. A `RectMask` does the clipping.
// A child that takes drags itself may pass them on by calling the drag handlers.
class ScrollRect : public Component, public DragHandler, public WheelHandler {
 public:
  enum class Movement { Elastic, Clamped, Unrestricted };

  const Handle<RectTransform>& Content() const { return _content; }
  // The own rectangle unless another is named.
  RectTransform& Viewport() const;
  const Handle<Scrollbar>& HorizontalScrollbar() const { return _horizontalBar; }
  const Handle<Scrollbar>& VerticalScrollbar() const { return _verticalBar; }

  bool Scrolls(Axis axis) const { return axis == Axis::Horizontal ? _horizontal : _vertical; }
  void SetScrolls(Axis axis, bool scrolls) { (axis == Axis::Horizontal ? _horizontal : _vertical) = scrolls; }
  Movement GetMovement() const { return _movement; }
  void SetMovement(Movement movement) { _movement = movement; }

  // 0 at the left or the bottom, 1 at the right or the top, and beyond while the content is pulled out.
  float NormalizedPosition(Axis axis) const;
  // Pending layouts are rebuilt first, so it may follow the filling of a list at once.
  void SetNormalizedPosition(Axis axis, float position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition(Axis::Horizontal); }
  void SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(Axis::Horizontal, position); }
  float VerticalNormalizedPosition() const { return NormalizedPosition(Axis::Vertical); }
  void SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(Axis::Vertical, position); }

  void StopMovement() { _velocity = {}; }

  void OnDragPossible(const PointerEvent& event) override { StopMovement(); }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { _dragging = false; }
  void OnWheel(float notches) override;
  void Describe(Fields& fields) override;

  // Once in each frame in which the content moved or changed its size, with the normalized position.
  Signal<Vec2> onValueChanged;

 protected:
  void OnCreate() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  // The content's rectangle in the viewport's space, grown around its pivot to the viewport's size at least.
  Rect ContentBounds() const;

 private:
  Vec2 Overshoot(Vec2 shift = {}) const;
  void MoveContent(Vec2 shift);
  void Glide(float seconds);
  void UpdateBar(Axis axis);
  void ReportChange();

  Handle<RectTransform> _content;
  Handle<RectTransform> _viewport;
  Handle<Scrollbar> _horizontalBar;
  Handle<Scrollbar> _verticalBar;
  bool _horizontal = false;
  bool _vertical = true;
  Movement _movement = Movement::Elastic;
  bool _inertia = true;
  float _elasticity = 0.1f;          // seconds to spring back
  float _decelerationRate = 0.135f;  // the share of the speed that is left after a second

  bool _dragging = false;
  Vec2 _dragStartPointer;
  Vec2 _dragStartContent;
  Vec2 _velocity;
  Vec2 _lastPosition;
  Rect _lastBounds;
};

}  // namespace engine
