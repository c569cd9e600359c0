#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"
#include "game/Prelude.h"

namespace Tessel {

// The base of the icons that the player drags out of a panel or a tip.
class DragIcon : public Component, public PressHandler, public DragHandler {
 public:
  // Draws the node over everything around it, and outside any mask. The pointer passes through it meanwhile.
  static void SetOnTop(Node& node, bool onTop, int order = kDraggedOrder);

 protected:
  static constexpr int kDraggedOrder = 99;

  // Where the pointer is in the space of the node's parent.
  static Vec2 PointerBeside(const Node& node, const PointerEvent& event);
  static void Follow(Node& node, const PointerEvent& event);
};

}  // namespace Tessel
