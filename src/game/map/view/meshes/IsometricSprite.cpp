/*
 * Builds a diamond-shaped frame for a footprint of rows and columns, with a collider to match.
 * `init` fills in the usual sizes, and `UpdateMesh` then gets the mesh and sets up renderer and
 * collider. `Corners` serves both mesh and collider, which keeps them aligned. Sprites share
 * pooled meshes, so a sprite's own colour goes into a property block.
 */
#include "game/map/view/meshes/IsometricSprite.h"

#include <map>

#include "engine/render/MeshRenderer.h"
#include "engine/render/PolygonCollider.h"
#include "engine/scene/Fields.h"
#include "game/map/model/MMapConst.h"
#include "game/map/model/MapCommon.h"

namespace Tessel {
namespace {

const ComponentType<IsometricSprite> kType("IsometricSprite");

constexpr float kUsualEdgeScale = 0.6f;
constexpr float kMinEdgeScale = 0.01f;
constexpr float kMaxEdgeScale = 0.8f;
constexpr float kUsualCellSize = 64;

// Extra width of the frame, for a single cell and for anything larger.
constexpr float FRAME_UV_OFFSET1 = 0.16f;
constexpr float FRAME_UV_OFFSET2 = 0.64f;

// A cap at each corner, a band along each edge and the inner diamond, so that only the edges stretch.
constexpr int S_indexs[] = {0, 1, 2, 2, 1, 3,  3, 5,  2,  3,  4, 5, 5, 4,  8,  4, 6, 8,  6, 7, 8,
                            7, 9, 8, 8, 9, 11, 9, 10, 11, 10, 0, 2, 2, 11, 10, 2, 5, 11, 5, 8, 11};

}  // namespace

void IsometricSprite::init(int rowcount, int colcount, Ref<Material> mat, int offY) {
  _init(rowcount, colcount, std::move(mat), kUsualEdgeScale, MMapConst::UNIT_PIXELS, kUsualCellSize, offY);
}

void IsometricSprite::_init(int rowcount, int colcount, Ref<Material> mat, float edgescale, int pointpixel,
                            float cellsize, int offY) {
  _rowCount = rowcount;
  _colCount = colcount;
  _material = std::move(mat);
  _edgeScale = edgescale;
  _pointPixel = pointpixel;
  _cellSize = cellsize;
  _offY = offY;
  UpdateMesh();
}

void IsometricSprite::UpdateMesh() {
  // Has to run before `Corners`, which uses the limited sizes and divides by `_pointPixel`.
  rebuildMesh();
  _meshRenderer = GetNode().GetOrAddComponent<MeshRenderer>();
  _meshRenderer->SetMesh(_isoSpMesh);
  _meshRenderer->SetSharedMaterial(_material);

  const std::array<Vec2, 4> corners = Corners();
  GetNode().GetOrAddComponent<PolygonCollider>()->SetPaths({Polygon(corners.begin(), corners.end())});
}

void IsometricSprite::rebuildMesh() {
  _rowCount = std::max(_rowCount, 1);
  _colCount = std::max(_colCount, 1);
  _cellSize = std::max(_cellSize, 1.0f);
  _pointPixel = std::max(_pointPixel, 1);
  // Keeps `h` in `BuildMesh` from 0.005 to 0.4, so the caps have some width and do not meet in the
  // texture.
  _edgeScale = Clamp(_edgeScale, kMinEdgeScale, kMaxEdgeScale);

  static std::map<std::array<int, 3>, Ref<Mesh>> pool;
  // The key relies on edge scale, cell size and pixels per unit being the same for all sprites, as
  // `init` makes them.
  Ref<Mesh>& pooled = pool[{_rowCount, _colCount, _offY}];
  if (!pooled) pooled = BuildMesh();
  _isoSpMesh = pooled;
}

std::array<Vec2, 4> IsometricSprite::Corners() const {
  // A cell is twice as wide as it is high. At 64 pixels a cell and, say, 100 pixels a unit, half a
  // cell is (0.32, 0.16); 2 rows and 3 columns without offset give left (-0.64, 0.32), top (0.32,
  // 0.8), right (0.96, 0.48) and bottom (0, 0).
  const Vec2 halfCell = Vec2(0.5f, 0.25f) * _cellSize / static_cast<float>(_pointPixel);
  const Vec2 bottom(0, static_cast<float>(_offY) / static_cast<float>(_pointPixel));
  const Vec2 alongRows = halfCell * Vec2(-_rowCount, _rowCount);
  const Vec2 alongColumns = halfCell * Vec2(_colCount, _colCount);
  return {bottom + alongRows, bottom + alongRows + alongColumns, bottom + alongColumns, bottom};
}

Ref<Mesh> IsometricSprite::BuildMesh() const {
  const float extra = _rowCount > 1 || _colCount > 1 ? FRAME_UV_OFFSET2 : FRAME_UV_OFFSET1;
  // In the same example with edge scale 0.6, a single cell gives 0.32 * 0.76 = 0.2432, and any
  // larger footprint 0.32 * 1.24 = 0.3968.
  const float frameWidth = _cellSize * 0.5f / static_cast<float>(_pointPixel) * (_edgeScale + extra);
  const Vec2 across(frameWidth, 0);
  // Half the width, like the slope of the diamond's sides, so the bands run parallel to them.
  const Vec2 up(0, frameWidth * 0.5f);
  const auto [left, top, right, bottom] = Corners();
  // Three points for each corner, two outer and one inner; `uvs` and `S_indexs` depend on this
  // order. The inner diamond is 2, 5, 8, 11.
  const Vec2 points[] = {left - up,  left + up,  left + across,  top - across,    top + across,    top - up,
                         right + up, right - up, right - across, bottom + across, bottom - across, bottom + up};
  std::vector<Vec3> positions;
  for (const Vec2 point : points) positions.emplace_back(point, 0);

  // Edge scale 0.6 gives 0.3, so the left cap takes UVs (0, 0.2), (0, 0.8) and (0.3, 0.5).
  const float h = _edgeScale * 0.5f;
  const Vec2 uvs[] = {{0, 0.5f - h}, {0, 0.5f + h}, {h, 0.5f},     {0.5f - h, 1}, {0.5f + h, 1}, {0.5f, 1 - h},
                      {1, 0.5f + h}, {1, 0.5f - h}, {1 - h, 0.5f}, {0.5f + h, 0}, {0.5f - h, 0}, {0.5f, h}};

  auto mesh = MakeRef<Mesh>();
  mesh->SetName(Format("_IsmtSpMesh_{0}_{1}", _rowCount, _colCount));
  mesh->SetPositions(positions);
  mesh->SetUvs(uvs);
  mesh->SetTriangles(S_indexs);
  return mesh;
}

void IsometricSprite::OnColorChange() {
  BaseCtrl::OnColorChange();
  if (!_meshRenderer || !_meshRenderer->SharedMaterial()) return;

  // The new block starts empty, so the night value is copied from the renderer's current one;
  // other values are not carried over.
  PropertyBlock block;
  if (MapCommon::ScreenNightActive && _meshRenderer->SharedMaterial()->HasProperty(MMapConst::NIGHT_PROPERTY)) {
    block.SetFloat(MMapConst::NIGHT_PROPERTY, _meshRenderer->GetPropertyBlock().GetFloat(MMapConst::NIGHT_PROPERTY));
  }
  block.SetColor("_Color", TweenColor());
  _meshRenderer->SetPropertyBlock(block);
}

}  // namespace Tessel
