#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class CellLayout { Rectangular, Isometric };

// What a cell shows: one sprite, or several in turn.
class Tile : public Object {
 public:
  Tile() = default;
  explicit Tile(Ref<Sprite> sprite) : frames{std::move(sprite)} {}

  std::vector<Ref<Sprite>> frames;
  float startTime = 0;  // seconds into the animation at time 0
};

// A grid of tiles, each with its pivot at its cell's origin. Higher rows and columns are drawn first, and only the
// cells in view cost anything.
class Tilemap : public Renderer {
 public:
  Tilemap() : Renderer(Material::DefaultSprite()) {}

  void SetGrid(CellLayout layout, Vec2 cellSize);
  void SetFrameRate(float framesPerSecond) { _frameRate = framesPerSecond; }

  // An empty tile clears the cell. Give a tile its frames first.
  void SetTile(int column, int row, Ref<Tile> tile);
  Ref<Tile> GetTile(int column, int row) const;
  Vec2 CellOrigin(int column, int row) const { return _cellToLocal * Vec4(column, row, 0, 1); }

 protected:
  Bounds LocalBounds() const override;
  void DrawSurface(DrawQueue& queue, const Surface& surface) override;

 private:
  Bounds CellsInView(const Mat4& localToClipSpace) const;
  const Sprite* SpriteAt(int column, int row) const;

  Mat4 _cellToLocal;
  float _frameRate = 12;
  std::unordered_map<uint64_t, Ref<Tile>> _tiles;
  Bounds _usedCells;
  Bounds _spriteReach;  // around a cell's origin, by any sprite that was set
};

}  // namespace engine
