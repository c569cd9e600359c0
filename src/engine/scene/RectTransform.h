#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Node;

// A node's rectangle, anchored in its parent's; y points up. The pivot is the node's origin, so the anchored position
// and the node's local position are two views of one place. Every change shows at once, in the children too.
class RectTransform final : public Object {
 public:
  explicit RectTransform(Node& node) : _node(node) {}
  RectTransform(Node& node, const RectTransform& source) : _node(node), _shape(source._shape), _rect(source._rect) {}

  Node& GetNode() const { return _node; }

  // Fractions of the parent's rectangle. Where the two differ, the rectangle stretches with its parent.
  Vec2 AnchorMin() const { return _shape.anchorMin; }
  Vec2 AnchorMax() const { return _shape.anchorMax; }
  void SetAnchors(Vec2 min, Vec2 max);
  // A fraction of the own rectangle, which may lie outside 0..1.
  Vec2 Pivot() const { return _shape.pivot; }
  void SetPivot(Vec2 pivot);
  // From the anchors to the pivot.
  Vec2 AnchoredPosition() const { return _shape.anchoredPosition; }
  void SetAnchoredPosition(Vec2 position);
  // The size beyond the span of the anchors.
  Vec2 SizeDelta() const { return _shape.sizeDelta; }
  void SetSizeDelta(Vec2 size);

  // From each anchor to its corner.
  Vec2 OffsetMin() const { return _shape.anchoredPosition - _shape.sizeDelta * _shape.pivot; }
  Vec2 OffsetMax() const { return OffsetMin() + _shape.sizeDelta; }
  void SetOffsets(Vec2 min, Vec2 max);

  // The resolved rectangle, in the node's own space.
  const Rect& LocalRect() const { return _rect; }
  Vec2 Size() const { return _rect.Size(); }
  float Width() const { return _rect.width; }
  float Height() const { return _rect.height; }
  // These hold whatever the anchors are.
  void SetSize(Vec2 size) { SetSizeDelta(size - AnchorSpan()); }
  void SetWidth(float width) { SetSizeDelta({width - AnchorSpan().x, _shape.sizeDelta.y}); }
  void SetHeight(float height) { SetSizeDelta({_shape.sizeDelta.x, height - AnchorSpan().y}); }
  // The box around its four corners in the world.
  Rect WorldRect() const;

 private:
  friend class Node;

  struct Shape {
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 anchoredPosition{0};
    Vec2 sizeDelta{100};
  };

  Rect ParentRect() const;
  Vec2 AnchorSpan() const { return ParentRect().Size() * (_shape.anchorMax - _shape.anchorMin); }
  Vec2 AnchorPoint() const;
  void Change(Vec2& field, Vec2 value);
  void Resolve();
  void FollowLocalPosition();

  Node& _node;
  Shape _shape;
  Rect _rect;
};

}  // namespace engine
