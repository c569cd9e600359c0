/*
 * Builds a single mesh from a footprint's cells and four arrowheads. An update first fits the
 * pooled cells to the size, then lays them out as diamonds and hands them through `FootprintMesh`
 * to the renderer. Marking a cell changes just its colour id, so callers mark all they need and
 * then update once. The measures must be bound before the update.
 */
#include "game/map/view/placement/BuildingBaseGrid.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "game/map/model/MMapConst.h"
#include "game/map/view/placement/FootprintMesh.h"
#include "game/mapitems/display/MBCell.h"

namespace Tessel {
namespace {

constexpr float ARROW_SIZE_FACTOR = 0.6f;
constexpr float kArrowGap = 0.25f;  // In half cells.
constexpr int kOrderDistance = 100;

Vec2 TurnedLeft(Vec2 direction) {
  return {-direction.y, direction.x};
}

}  // namespace

void BuildingBaseGrid::SetGridMaterial(Ref<Material> material) {
  _material = std::move(material);
  // Before the first mesh update there is no renderer; the stored material is then applied by
  // `UpdateMesh`.
  if (_meshRenderer) _meshRenderer->SetSharedMaterial(_material);
}

void BuildingBaseGrid::UpdateMesh() {
  FitCellsToSize();

  FootprintMesh mesh(_data);
  const Vec2 half = _data.HalfCell();
  for (int row = 0; row < _data.RowCount; ++row) {
    for (int col = 0; col < _data.ColCount; ++col) {
      // For 64-pixel cells and 100 pixels to a unit, `half` is (0.32, 0.16), so row 1, column 0
      // sits at (-0.32, 0.16).
      const Vec2 anchor = half * Vec2(col - row, col + row);
      MBCell& cell = *_cells[row][col];
      // The index follows the order of adding, as `FootprintMesh` requires: with 3 columns, row 1,
      // column 2 is number 5.
      cell.init(row * _data.ColCount + col, anchor.x, anchor.y, half.x, half.y, 0, _data.OffY());
      mesh.AddCell(cell);
    }
  }
  AddArrowheads(mesh);

  _meshRenderer = GetNode().GetOrAddComponent<MeshRenderer>();
  _meshRenderer->SetMesh(mesh.Build("BuildingBaseGrid"));
  _meshRenderer->SetSharedMaterial(_material);
  _meshRenderer->SetSortingLayer(MMapConst::SORT_LAYER_EDITOR);
}

bool BuildingBaseGrid::IsInside(int row, int col) const {
  return row >= 0 && row < _data.RowCount && col >= 0 && col < _data.ColCount;
}

void BuildingBaseGrid::FitCellsToSize() {
  for (int row = 0; row < MAX_GRID_SIZE; ++row) {
    for (int col = 0; col < MAX_GRID_SIZE; ++col) {
      Ref<MBCell>& cell = _cells[row][col];
      if (!IsInside(row, col)) {
        // The slot may be empty already, so `reclaimCell` is also handed null.
        MBCell::reclaimCell(std::exchange(cell, nullptr));
      } else if (!cell) {
        cell = MBCell::applyCell();
      }
    }
  }
}

void BuildingBaseGrid::AddArrowheads(FootprintMesh& mesh) const {
  const Vec2 half = _data.HalfCell();
  const Vec2 alongRows = half * Vec2(-_data.RowCount, _data.RowCount);
  const Vec2 alongColumns = half * Vec2(_data.ColCount);
  // The middle of each side and the direction out of it, starting at the lower left. For 2 by 2
  // cells with a half cell of (0.32, 0.16), `alongRows` is (-0.64, 0.32) and the first middle is
  // (-0.32, 0.16).
  const std::pair<Vec2, Vec2> sides[] = {{alongRows / 2.0f, {-1, -1}},
                                         {alongRows + alongColumns / 2.0f, {-1, 1}},
                                         {alongColumns + alongRows / 2.0f, {1, 1}},
                                         {alongColumns / 2.0f, {1, -1}}};

  const Vec2 size = half * ARROW_SIZE_FACTOR;
  for (const auto& [middle, outward] : sides) {
    const Vec2 base = middle + outward * half * kArrowGap;
    // The direction is turned before it is scaled by the flattened half cell, which keeps the
    // wings parallel to the side.
    const Vec2 wing = TurnedLeft(outward) * size;
    // The last corner lies midway between the wings, so the quad looks like a triangle.
    mesh.AddSolidQuad({base + wing, base + outward * size, base - wing, base});
  }
}

void BuildingBaseGrid::setCellActive(int rowidx, int colidx, bool isactive) {
  if (!IsInside(rowidx, colidx) || !_cells[rowidx][colidx]) return;

  _cells[rowidx][colidx]->ColorId = isactive ? MBCell::kSecondColor : MBCell::kBaseColor;
}

void BuildingBaseGrid::setGridTopOrGround(bool top, int sourceOrder) {
  // Around an object of order 50 the grid gets 150 or -50.
  if (_meshRenderer) _meshRenderer->SetSortingOrder(sourceOrder + (top ? kOrderDistance : -kOrderDistance));
}

}  // namespace Tessel
