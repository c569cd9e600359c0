/*
 * Stores tiles in a hash map keyed by cell and draws those that may reach into the view. SetTile
 * also widens two boxes: the cells in use, and how far sprites stretch from a cell's origin.
 * LocalBounds adds the two, and CellsInView uses them to turn the visible area back into a range
 * of cells. DrawSurface walks that range and asks SpriteAt for the current frame of each tile.
 */
#include "engine/render/Tilemap.h"

#include "engine/base/Clock.h"
#include "engine/render/DrawQueue.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// The row fills the upper 32 bits and the column the lower. Casting to 32 bits first stops a
// negative column from spreading its sign into the row: column -1, row 2 gives 0x00000002FFFFFFFF.
uint64_t KeyOf(int column, int row) {
  return uint64_t{static_cast<uint32_t>(row)} << 32 | static_cast<uint32_t>(column);
}

// Keeps what the matrix does within the plane z = 0.
Mat4 Flattened(const Mat4& matrix) {
  return {Vec4(Vec2(matrix[0]), 0, 0), Vec4(Vec2(matrix[1]), 0, 0), Vec4(0, 0, 1, 0), Vec4(Vec2(matrix[3]), 0, 1)};
}

}  // namespace

// An isometric cell of size (2, 1) steps by (1, 0.5) per column and (-1, 0.5) per row, so cell (1,
// 1) has its origin at (0, 1).
void Tilemap::SetGrid(CellLayout layout, Vec2 cellSize) {
  const bool isIsometric = layout == CellLayout::Isometric;
  const Vec2 columnStep = isIsometric ? cellSize / 2.0f : Vec2(cellSize.x, 0);
  const Vec2 rowStep = isIsometric ? Vec2(-cellSize.x, cellSize.y) / 2.0f : Vec2(0, cellSize.y);
  _cellToLocal[0] = Vec4(columnStep, 0, 0);
  _cellToLocal[1] = Vec4(rowStep, 0, 0);
}

void Tilemap::SetTile(int column, int row, Ref<Tile> tile) {
  if (!tile) {
    _tiles.erase(KeyOf(column, row));
    return;
  }
  const Vec3 cell(column, row, 0);
  // The first tile starts the box afresh at its own cell. Clearing a tile does not shrink the box,
  // so it may be larger than the cells still in use.
  if (_tiles.empty()) _usedCells = {cell, cell};
  _usedCells.Include(cell);

  // The reach is measured here and not again, so frames added to the tile later would not be
  // counted in bounds or culling.
  for (const Ref<Sprite>& frame : tile->frames) {
    if (!frame) continue;
    _spriteReach.Include(frame->GetBounds().min);
    _spriteReach.Include(frame->GetBounds().max);
  }
  _tiles[KeyOf(column, row)] = std::move(tile);
}

Ref<Tile> Tilemap::GetTile(int column, int row) const {
  const auto found = _tiles.find(KeyOf(column, row));
  if (found == _tiles.end()) return nullptr;
  return found->second;
}

Bounds Tilemap::LocalBounds() const {
  const Bounds origins = TransformBounds(_usedCells, _cellToLocal);
  return {origins.min + _spriteReach.min, origins.max + _spriteReach.max};
}

Bounds Tilemap::CellsInView(const Mat4& localToClipSpace) const {
  const Mat4 toView = Flattened(localToClipSpace);
  // Neither case can be mapped back from the screen by the inverse below, so all used cells are
  // taken.
  if (!IsAffine(localToClipSpace) || glm::determinant(toView * _cellToLocal) == 0) return _usedCells;

  const Bounds view = TransformBounds({{-1, -1, 0}, {1, 1, 0}}, glm::inverse(toView));
  // An origin outside the view can still have a visible sprite. With a reach of -1 to 2 along an
  // axis, origins count from 2 before the view to 1 past it.
  const Bounds origins{view.min - _spriteReach.max, view.max - _spriteReach.min};
  const Bounds cells = TransformBounds(origins, glm::inverse(_cellToLocal));
  return {glm::max(cells.min, _usedCells.min), glm::min(cells.max, _usedCells.max)};
}

const Sprite* Tilemap::SpriteAt(int column, int row) const {
  const Ref<Tile> tile = GetTile(column, row);
  if (!tile || tile->frames.empty()) return nullptr;

  // At time 1 with a start time of 0.5 and 12 frames a second this is 18, which in a tile of 4
  // frames shows index 2.
  const auto frame = static_cast<size_t>(ToInt64((Clock::Time() + tile->startTime) * _frameRate));
  return tile->frames[frame % tile->frames.size()].Get();
}

void Tilemap::DrawSurface(DrawQueue& queue, const Surface& surface) {
  const Mat4& toWorld = GetNode().LocalToWorld();
  const Bounds cells = CellsInView(queue.GetView().viewProjection * toWorld);
  const int firstRow = FloorToInt(cells.min.y);
  const int firstColumn = FloorToInt(cells.min.x);

  Texture* texture = nullptr;
  for (int row = CeilToInt(cells.max.y); row >= firstRow; --row) {
    for (int column = CeilToInt(cells.max.x); column >= firstColumn; --column) {
      const Sprite* sprite = SpriteAt(column, row);
      if (!sprite) continue;

      // The queue is told of a texture only when it differs from the last sprite's, so runs of
      // tiles from one texture share a single Use.
      if (sprite->GetTexture() != texture) {
        texture = sprite->GetTexture().Get();
        queue.Use(surface.material, texture, &surface.block);
      }
      Quad quad = sprite->MakeQuad({});
      for (Vertex& corner : quad) corner.position += Vec3(CellOrigin(column, row), 0);
      queue.AddQuad(quad, &toWorld);
    }
  }
}

}  // namespace engine
