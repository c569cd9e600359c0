/*
 * Gives a dragged icon its own Canvas for the drawing order, and converts the pointer's screen
 * position into the space of the icon's parent, where local positions are measured.
 */
#include "game/production/recipes/DragIcon.h"

#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"

namespace Tessel {

void DragIcon::SetOnTop(Node& node, bool onTop, int order) {
  const Handle<Canvas> canvas = node.GetOrAddComponent<Canvas>();
  canvas->SetOverrideSorting(onTop);
  canvas->SetSortingOrder(order);
}

Vec2 DragIcon::PointerBeside(const Node& node, const PointerEvent& event) {
  return Canvas::ScreenToLocal(*node.Parent(), event.position);
}

void DragIcon::Follow(Node& node, const PointerEvent& event) {
  node.SetLocalPosition({PointerBeside(node, event), 0});
}

}  // namespace Tessel
