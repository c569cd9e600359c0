/*
 * Turns anchors, pivot, anchored position and size delta into a node's local position and
 * rectangle. Setters change the shape and call Resolve, which passes a changed rectangle on to the
 * children; FollowLocalPosition goes the other way when the node itself is moved.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/Node.h"

namespace engine {

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  _shape.anchorMin = min;
  _shape.anchorMax = max;
  Resolve();
}

void RectTransform::SetPivot(Vec2 pivot) {
  Change(_shape.pivot, pivot);
}
void RectTransform::SetAnchoredPosition(Vec2 position) {
  Change(_shape.anchoredPosition, position);
}
void RectTransform::SetSizeDelta(Vec2 size) {
  Change(_shape.sizeDelta, size);
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
  _shape.sizeDelta = max - min;
  // Needs the new size: offsets 10 and 30 with pivot 0.5 give 10 + 20 * 0.5 = 20.
  _shape.anchoredPosition = min + _shape.sizeDelta * _shape.pivot;
  Resolve();
}

Rect RectTransform::WorldRect() const {
  const Vec2 min = _rect.Min();
  const Vec2 max = _rect.Max();
  const Vec3 first = _node.ToWorld({min, 0});

  Bounds box{first, first};
  for (const Vec2 corner : {Vec2(min.x, max.y), max, Vec2(max.x, min.y)}) box.Include(_node.ToWorld({corner, 0}));
  return Rect::FromCorners(box.min, box.max);
}

Rect RectTransform::ParentRect() const {
  const Node* parent = _node._parent;
  return parent && parent->_rect ? parent->_rect->_rect : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
  const Rect parent = ParentRect();
  return parent.Min() + parent.Size() * glm::mix(_shape.anchorMin, _shape.anchorMax, _shape.pivot);
}

void RectTransform::Change(Vec2& field, Vec2 value) {
  if (field == value) return;

  field = value;
  Resolve();
}

void RectTransform::Resolve() {
  const Vec3 position(AnchorPoint() + _shape.anchoredPosition, _node._localPosition.z);
  if (position != _node._localPosition) {
    _node._localPosition = position;
    _node.InvalidateTransform();
  }

  // In a parent 200 wide, anchors 0 and 1 with a size delta of -20 give a width of 180; a pivot of
  // 0.5 then puts the left edge at -90.
  const Vec2 size = AnchorSpan() + _shape.sizeDelta;
  const Vec2 min = -size * _shape.pivot;
  const Rect resolved{min.x, min.y, size.x, size.y};
  // Children depend only on this rectangle, so a mere move ends here, without OnRectChanged.
  // Otherwise they resolve first, and the callback finds them up to date.
  if (resolved == _rect) return;

  _rect = resolved;
  for (size_t i = 0; i < _node._children.size(); ++i) {
    if (const Ref<RectTransform> child = _node._children[i]->_rect) child->Resolve();
  }
  _node.Notify(&Component::OnRectChanged);
}

void RectTransform::FollowLocalPosition() {
  _shape.anchoredPosition = Vec2(_node._localPosition) - AnchorPoint();
}

}  // namespace engine
