#pragma once

#include "game/Prelude.h"

namespace Tessel {

class JsonNode;

// One entry of the sprite table: the bundle that holds an icon.
class GameSpriteData : public Object {
 public:
  static Ref<GameSpriteData> ParseJson(const JsonNode& data);

  // The table's entry for an icon's path, in any letter case and with any extension.
  static Ref<GameSpriteData> Find(std::string_view path);

  std::string fullPath;
  std::string spriteName;  // Within an atlas.
  bool isAtlas = false;
};

}  // namespace Tessel
