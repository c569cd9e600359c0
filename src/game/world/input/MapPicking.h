#pragma once

#include <optional>

#include "game/Prelude.h"

namespace Tessel {

class MSpriteInfo;

// Finds what lies on the map under the pointer.
class MapPicking {
 public:
  // The object that is drawn on top, or null.
  static Handle<Node> RayCastAllObject();
  // The sprites of all objects at that place on the screen.
  static std::vector<Ref<MSpriteInfo>> AllSpritesAt(Vec2 screenPoint);
  // Null for a node that is no part of a map object.
  static Ref<MSpriteInfo> SpriteOf(const Handle<Node>& node);
  // Whether a building is drawn in front of the middle of the sprite's drawing, so that it hides it.
  static bool IsHiddenByABuilding(const Ref<MSpriteInfo>& sprite);
  // The middle of the sprite's picture on the screen, where it has one.
  static std::optional<Vec2> MiddleOnScreen(const Ref<MSpriteInfo>& sprite);
};

}  // namespace Tessel
