/*
 * Works out a sprite's texture coordinates and world bounds once, in the constructor, after
 * filling the gaps in its layout.
 */
#include "engine/render/Sprite.h"

namespace engine {

Ref<Sprite> Sprite::Create(Ref<Texture> texture, SpriteLayout layout) {
  return MakeRef<Sprite>(std::move(texture), std::move(layout));
}

Sprite::Sprite(Ref<Texture> texture, SpriteLayout layout) : _texture(std::move(texture)), _layout(std::move(layout)) {
  const Vec2 textureSize = _texture->Size();
  if (_layout.rect.width <= 0 || _layout.rect.height <= 0) _layout.rect = {0, 0, textureSize.x, textureSize.y};
  // The negated test also catches NaN, which a plain "<= 0" would let through.
  if (!(_layout.pixelsPerUnit > 0)) _layout.pixelsPerUnit = SpriteLayout().pixelsPerUnit;

  const Vec2 corner(_layout.rect.x, _layout.rect.y);
  _uvMin = corner / textureSize;
  _uvMax = (corner + PixelSize()) / textureSize;

  // With 200 by 100 pixels, a centred pivot and 100 pixels per unit, the bounds run from (-1,
  // -0.5) to (1, 0.5).
  const Vec2 min = -PixelPivot() / PixelsPerUnit();
  const Vec2 max = (PixelSize() - PixelPivot()) / PixelsPerUnit();
  _bounds = {Vec3(min, 0), Vec3(max, 0)};
  if (_layout.outline.empty()) _layout.outline.push_back({min, {min.x, max.y}, max, {max.x, min.y}});
}

std::array<Vec2, 4> Sprite::Uvs() const {
  return {Vec2(_uvMin.x, _uvMax.y), _uvMax, _uvMin, Vec2(_uvMax.x, _uvMin.y)};
}

}  // namespace engine
