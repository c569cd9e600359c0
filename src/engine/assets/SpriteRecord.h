#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/Sprite.h"

namespace engine {

// How a bundle describes a sprite: which of its entries is the texture, and where on it the sprite lies.
struct SpriteRecord {
  size_t textureEntry = 0;
  SpriteLayout layout;  // with at most one outline polygon

  static std::optional<SpriteRecord> Parse(std::string_view text);
  std::string ToText() const;
};

}  // namespace engine
