#pragma once

#include <array>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

using Polygon = std::vector<Vec2>;

// The widths of a nine-slice frame, in texture pixels.
struct SpriteBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

struct SpriteLayout {
  Rect rect;               // texture pixels, from the bottom left; empty for the whole texture
  Vec2 pivot{0.5f, 0.5f};  // 0 to 1 within the rectangle, from the bottom left
  float pixelsPerUnit = 100;
  SpriteBorder border;
  std::vector<Polygon> outline;  // world units around the pivot; empty for the rectangle
};

// A rectangle of a texture with a pivot and a size in the world.
class Sprite : public Asset {
 public:
  static Ref<Sprite> Create(Ref<Texture> texture, SpriteLayout layout = {});

  Sprite(Ref<Texture> texture, SpriteLayout layout);

  const Ref<Texture>& GetTexture() const { return _texture; }
  const Rect& PixelRect() const { return _layout.rect; }
  Vec2 PixelSize() const { return {_layout.rect.width, _layout.rect.height}; }
  Vec2 PixelPivot() const { return _layout.pivot * PixelSize(); }
  float PixelsPerUnit() const { return _layout.pixelsPerUnit; }
  const SpriteBorder& Border() const { return _layout.border; }
  const std::vector<Polygon>& Outline() const { return _layout.outline; }

  // World units around the pivot.
  const Bounds& GetBounds() const { return _bounds; }
  Vec2 UvMin() const { return _uvMin; }
  Vec2 UvMax() const { return _uvMax; }
  // Top left, top right, bottom left, bottom right.
  std::array<Vec2, 4> Uvs() const;

  // Its quad with the pivot at the origin, for DrawQueue::AddQuad.
  Quad MakeQuad(Color32 color) const { return engine::MakeQuad(_bounds.min, _bounds.max, color, _uvMin, _uvMax); }

 private:
  Ref<Texture> _texture;
  SpriteLayout _layout;
  Bounds _bounds;
  Vec2 _uvMin;
  Vec2 _uvMax;
};

}  // namespace engine
