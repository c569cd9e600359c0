#pragma once

#include <vector>

#include "engine/ui/PointerEvent.h"

namespace engine {

// Turns the touches of each frame into pointer events, and answers what lies under a point of the screen.
class EventSystem {
 public:
  // Pixels that a press must move to become a drag.
  static constexpr float kDragThreshold = 10;

  // The frame loop calls it after sampling the input and before the components' updates.
  static void Update();
  // Forgets every press and the selection without a word to anyone.
  static void Reset();

  // The node of every graphic that takes the pointer there, top-most first.
  static std::vector<Handle<Node>> RaycastAll(Vec2 screenPoint);
  static void RaycastAll(Vec2 screenPoint, std::vector<Handle<Node>>& hits);
  // The top-most of those; empty when the point is not over the UI.
  static Handle<Node> Raycast(Vec2 screenPoint);

  // The control that was pressed last.
  static Handle<Node> Selected();
  static void Select(Node* node);
};

}  // namespace engine
