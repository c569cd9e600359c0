/*
 * Stores sprites in a list, with a map from each name to a list position.
 */
#include "engine/render/SpriteAtlas.h"

namespace engine {

void SpriteAtlas::Add(Ref<Sprite> sprite) {
  // For a repeated name the first sprite stays the one found; later ones are only in the list.
  _indexByName.emplace(sprite->Name(), _sprites.size());
  _sprites.push_back(std::move(sprite));
}

Ref<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
  const auto found = _indexByName.find(name);
  if (found == _indexByName.end()) return nullptr;
  return _sprites[found->second];
}

}  // namespace engine
