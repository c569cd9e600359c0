/*
 * Slides a content node inside a viewport by drag, wheel or a set position, then lets it glide on
 * or spring back. Drag events move the content at once; the late update measures its speed while
 * it is dragged, spends that speed in Glide otherwise, and then tells bars and listeners if the
 * bounds changed. Movement is expressed as a shift, and Overshoot says which part of a shift would
 * leave the ends. All of it is measured in the viewport's space through ContentBounds.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/base/Clock.h"
#include "engine/scene/Fields.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Scrollbar.h"

namespace engine {
namespace {

const ComponentType<ScrollRect> kScrollRectType("ScrollRect");

constexpr float kNegligibleLength = 0.01f;
constexpr float kRestingSpeed = 1;
constexpr float kRubberStiffness = 0.55f;
constexpr float kVelocityResponse = 10;  // how fast the measured speed follows the finger, per second
constexpr float kUnitsPerNotch = 120;

// How far content that is pulled past its end really moves: less and less, and never a whole view.
float Rubber(float pull, float viewLength) {
  // A pull of 100 in a view of 200 gives (1 - 1 / 1.275) * 200, about 43. The sign is put back
  // last, since the formula works on the absolute pull.
  if (viewLength <= 0) return 0;
  return std::copysign((1 - 1 / (std::abs(pull) * kRubberStiffness / viewLength + 1)) * viewLength, pull);
}

}  // namespace

RectTransform& ScrollRect::Viewport() const {
  return _viewport ? *_viewport : GetRectTransform();
}

float ScrollRect::NormalizedPosition(Axis axis) const {
  const Rect& view = Viewport().LocalRect();
  const Rect bounds = ContentBounds();
  const float hidden = Along(axis, bounds.Size() - view.Size());
  // Content that fits has nothing to scroll and would divide by about zero, so it reports its
  // start: top is 1, left is 0.
  if (hidden <= kNegligibleLength) return axis == Axis::Vertical ? 1 : 0;

  return Along(axis, view.Min() - bounds.Min()) / hidden;
}

void ScrollRect::SetNormalizedPosition(Axis axis, float position) {
  if (!_content) return;

  // Pending layout changes could still resize the content, and the shift below depends on its
  // size.
  Layout::RebuildChanged();
  const Rect& view = Viewport().LocalRect();
  const Rect bounds = ContentBounds();
  Vec2 shift;
  Along(axis, shift) = Along(axis, view.Min() - position * (bounds.Size() - view.Size()) - bounds.Min());
  MoveContent(shift);
  // Otherwise the remaining glide would carry the content away from the position just set.
  Along(axis, _velocity) = 0;
  UpdateBar(axis);
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
  if (!IsActiveAndEnabled() || !_content) return;

  _dragging = true;
  _dragStartPointer = Canvas::ScreenToLocal(Viewport().GetNode(), event.position);
  _dragStartContent = _content->AnchoredPosition();
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  if (!_dragging || !_content) return;

  const Vec2 moved = Canvas::ScreenToLocal(Viewport().GetNode(), event.position) - _dragStartPointer;
  // A shift from where the content is now, not a position. Working from the start of the drag
  // keeps the content under the finger without adding up errors.
  const Vec2 wanted = _dragStartContent + moved - _content->AnchoredPosition();
  const Vec2 overshoot = Overshoot(wanted);

  Vec2 shift;
  for (const Axis axis : kBothAxes) {
    if (!Scrolls(axis)) continue;

    // Taking the overshoot off stops the content exactly at its end; elastic movement then gives a
    // damped part of it back.
    Along(axis, shift) = Along(axis, wanted - overshoot);
    if (_movement != Movement::Elastic) continue;
    Along(axis, shift) += Rubber(Along(axis, overshoot), Along(axis, Viewport().Size()));
  }
  MoveContent(shift);
}

void ScrollRect::OnWheel(float notches) {
  if (!_content || _dragging || !(_vertical || _horizontal)) return;

  // Turning away from the player moves the content down, which reveals what is above. When both
  // axes scroll, the wheel drives the vertical one.
  const Vec2 shift = (_vertical ? Vec2(0, -notches) : Vec2(notches, 0)) * kUnitsPerNotch;
  MoveContent(shift - Overshoot(shift));
  StopMovement();
}

void ScrollRect::Describe(Fields& fields) {
  fields.Add("content", _content);
  fields.Add("viewport", _viewport);
  fields.Add("horizontal", _horizontal);
  fields.Add("vertical", _vertical);
  fields.AddEnum("movement", _movement, {"elastic", "clamped", "unrestricted"});
  fields.Add("inertia", _inertia);
  fields.Add("elasticity", _elasticity);
  fields.Add("decelerationRate", _decelerationRate);
  fields.Add("horizontalScrollbar", _horizontalBar);
  fields.Add("verticalScrollbar", _verticalBar);
}

void ScrollRect::OnCreate() {
  if (_horizontalBar) _horizontalBar->Attach(*this, Axis::Horizontal);
  if (_verticalBar) _verticalBar->Attach(*this, Axis::Vertical);
}

void ScrollRect::OnDisable() {
  _dragging = false;
  StopMovement();
}

void ScrollRect::OnLateUpdate() {
  if (!_content) return;

  const float seconds = Clock::DeltaTime();
  if (!_dragging) {
    Glide(seconds);
  } else if (_inertia) {
    // Follows the finger gradually to smooth out uneven frames: at 0.02 seconds a frame, the speed
    // goes 0.2 of the way to the new measurement.
    _velocity = Lerp(_velocity, (_content->AnchoredPosition() - _lastPosition) / seconds, seconds * kVelocityResponse);
  }
  // Stored after the measurement, which needs the position of the frame before.
  _lastPosition = _content->AnchoredPosition();
  ReportChange();
}

Rect ScrollRect::ContentBounds() const {
  const RectTransform& viewport = Viewport();
  if (!_content) return viewport.LocalRect();

  // Through the local placements, which stay usable while a panel is scaled to nothing.
  Vec2 min = _content->LocalRect().Min();
  Vec2 max = _content->LocalRect().Max();
  // Climbs from the content to just below the viewport, applying each node's scale and position;
  // rotation is not considered.
  for (Handle<Node> node = &_content->GetNode(); node && node != &viewport.GetNode(); node = node->Parent()) {
    min = Vec2(node->LocalPosition()) + min * Vec2(node->LocalScale());
    max = Vec2(node->LocalPosition()) + max * Vec2(node->LocalScale());
  }

  // Content smaller than the view is padded to the view's size, split by its pivot. At height 100
  // in a view of 300 with pivot y = 1, all 200 go below, so it rests at the top.
  const Vec2 missing = glm::max(viewport.Size() - (max - min), Vec2(0));
  return Rect::FromCorners(min - missing * _content->Pivot(), max + missing * (1.0f - _content->Pivot()));
}

// How far the content would be past its ends after that shift.
Vec2 ScrollRect::Overshoot(Vec2 shift) const {
  if (_movement == Movement::Unrestricted) return {};

  const Rect& view = Viewport().LocalRect();
  const Rect bounds = ContentBounds();
  // Positive past the left or bottom end, negative past the right or top. The bounds are never
  // smaller than the view, so at most one term counts on each axis. With both starting at 0, a
  // shift of 30 overshoots by 30.
  Vec2 overshoot =
      glm::max(bounds.Min() + shift - view.Min(), Vec2(0)) + glm::min(bounds.Max() + shift - view.Max(), Vec2(0));
  for (const Axis axis : kBothAxes) {
    if (!Scrolls(axis) || std::abs(Along(axis, overshoot)) < kNegligibleLength) Along(axis, overshoot) = 0;
  }
  return overshoot;
}

void ScrollRect::MoveContent(Vec2 shift) {
  _content->SetAnchoredPosition(_content->AnchoredPosition() + shift);
}

void ScrollRect::Glide(float seconds) {
  const Vec2 overshoot = Overshoot();
  Vec2 shift;
  for (const Axis axis : kBothAxes) {
    float& speed = Along(axis, _velocity);
    if (_movement == Movement::Elastic && Along(axis, overshoot) != 0) {
      // Damping from 0 towards the way back yields this frame's step directly, and updates the
      // speed for the next.
      Along(axis, shift) = SmoothDamp(0, -Along(axis, overshoot), speed, _elasticity, seconds);
    } else {
      // The rate is the part of the speed left after a second, whatever the frame rate: 0.25
      // leaves half after 0.5 seconds.
      speed = _inertia && Scrolls(axis) ? speed * std::pow(_decelerationRate, seconds) : 0;
      Along(axis, shift) = speed * seconds;
    }
    // Decay alone would only approach zero and keep the content creeping.
    if (std::abs(speed) < kRestingSpeed) speed = 0;
  }
  MoveContent(_movement == Movement::Clamped ? shift - Overshoot(shift) : shift);
}

void ScrollRect::UpdateBar(Axis axis) {
  const Handle<Scrollbar>& bar = axis == Axis::Horizontal ? _horizontalBar : _verticalBar;
  if (!bar) return;

  const float length = Along(axis, ContentBounds().Size());
  // A view of 200 over content of 500 gives the bar a share of 0.4.
  bar->Show(NormalizedPosition(axis), length > 0 ? Along(axis, Viewport().Size()) / length : 1);
}

void ScrollRect::ReportChange() {
  const Rect bounds = ContentBounds();
  // Compares and stores in one step, before listeners run. A resize of the content counts as a
  // change too.
  if (bounds == std::exchange(_lastBounds, bounds)) return;

  for (const Axis axis : kBothAxes) UpdateBar(axis);
  onValueChanged({HorizontalNormalizedPosition(), VerticalNormalizedPosition()});
}

}  // namespace engine
