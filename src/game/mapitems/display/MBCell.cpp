/*
 * Turns one grid cell into mesh data: four corners with texture coordinates and colours, and two
 * triangles. Vertices, coordinates and colours are appended, while indices go to places worked out
 * from the cell's index. Cells must therefore be exported in index order from 0, without gaps.
 */
#include "game/mapitems/display/MBCell.h"

#include "game/framework/containers/ObjectPool.h"
#include "game/map/view/placement/BuildingBaseInfo.h"

namespace Tessel {
namespace {

constexpr int kCorners = 4;
// Left, top, bottom and then top, right, bottom: the two triangles share the edge from top to
// bottom.
constexpr uint32_t kTriangles[] = {0, 1, 3, 1, 2, 3};

}  // namespace

Ref<MBCell> MBCell::applyCell() {
  return ObjectPool<MBCell>::Shared().Get();
}

void MBCell::reclaimCell(const Ref<MBCell>& cell) {
  if (!cell) return;

  // Clears the cell before it goes back, so the next user does not inherit its colour or fill.
  cell->dispose();
  ObjectPool<MBCell>::Shared().Recyle(cell);
}

void MBCell::init(int idx, float px, float py, float cw, float ch, float offsetx, float offsety) {
  _index = idx;
  _px = px;
  _py = py;
  _cw = cw;
  _ch = ch;
  _offsetx = offsetx;
  _offsety = offsety;
}

void MBCell::exportVertices(std::vector<Vec3>& vertices) const {
  // With px and py 0, cw 2, ch 1 and no offset, the corners are (-2, 1), (0, 2), (2, 1) and (0,
  // 0).
  vertices.emplace_back(_px - _cw + _offsetx, _py + _cw / 2 + _offsety, 0);
  vertices.emplace_back(_px - _cw + 2 * _ch + _offsetx, _py + _cw / 2 + _ch + _offsety, 0);
  vertices.emplace_back(_px + 2 * _ch + _offsetx, _py + _ch + _offsety, 0);
  vertices.emplace_back(_px + _offsetx, _py + _offsety, 0);
}

void MBCell::exportUVs(std::vector<Vec2>& uvs) const {
  // At 0 the four corners share one texture point, which gives the flat fill.
  const float far = FullFill ? 0 : 1;
  uvs.insert(uvs.end(), {{0, 0}, {0, far}, {far, far}, {far, 0}});
}

void MBCell::exportColors(std::vector<Color>& colors, const BuildingBaseInfo* option) const {
  // Without an option the cell gets the common base colour, whatever its ColorId.
  Color color = option ? option->BaseColor : BuildingBaseInfo::BASE_COLOR;
  if (option && ColorId == kSecondColor) color = option->SecondColor;
  if (option && ColorId == kShadowColor) color = option->ShadowColor;
  colors.insert(colors.end(), kCorners, color);
}

void MBCell::exportIndices(std::vector<uint32_t>& indices) const {
  size_t place = _index * std::size(kTriangles);
  // Cell 2 fills places 12 to 17 with 8, 9, 11, 9, 10, 11. The list must already have that size,
  // as at() throws beyond the end.
  for (const uint32_t corner : kTriangles) indices.at(place++) = _index * kCorners + corner;
}

}  // namespace Tessel
