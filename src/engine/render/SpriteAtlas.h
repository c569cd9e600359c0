#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

// Named sprites that were packed together.
class SpriteAtlas : public Asset {
 public:
  explicit SpriteAtlas(std::string tag) : _tag(std::move(tag)) {}

  const std::string& Tag() const { return _tag; }

  // The sprite must already have its name.
  void Add(Ref<Sprite> sprite);
  Ref<Sprite> GetSprite(std::string_view name) const;
  // In the order they were added.
  const std::vector<Ref<Sprite>>& Sprites() const { return _sprites; }

 private:
  std::string _tag;
  std::vector<Ref<Sprite>> _sprites;
  std::map<std::string, size_t, std::less<>> _indexByName;
};

}  // namespace engine
