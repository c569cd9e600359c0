// Small questions that drawing, layout and hit testing all ask of a node.
#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawLast.h"

namespace engine {

// The node's first component of that class or interface that is switched on; null when there is none.
template <class T>
T* FindEnabled(const Node& node) {
  for (const Ref<Component>& component : node.Components()) {
    if (!component->IsActiveAndEnabled()) continue;
    if (T* found = dynamic_cast<T*>(component.Get())) return found;
  }
  return nullptr;
}

inline Canvas* FindStandAloneCanvas(const Node& node) {
  Canvas* canvas = FindEnabled<Canvas>(node);
  return canvas && canvas->StandsAlone() ? canvas : nullptr;
}

// The children in the order in which they are drawn and hit: in sibling order, those marked `DrawLast` after the rest.
template <class Visit>
void ForEachChildInDrawOrder(const Node& node, Visit&& visit) {
  bool hasLast = false;
  for (const Ref<Node>& child : node.Children()) {
    if (FindEnabled<DrawLast>(*child)) {
      hasLast = true;
    } else {
      visit(*child);
    }
  }
  if (!hasLast) return;

  for (const Ref<Node>& child : node.Children()) {
    if (FindEnabled<DrawLast>(*child)) visit(*child);
  }
}

// A node that is scaled to nothing covers no point.
inline bool Covers(const RectTransform& rect, Vec2 localPoint) {
  if (!rect.LocalRect().Contains(localPoint)) return false;

  const Vec3 scale = rect.GetNode().WorldScale();
  return scale.x != 0 && scale.y != 0;
}

}  // namespace engine
