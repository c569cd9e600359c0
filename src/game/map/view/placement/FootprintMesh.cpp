/*
 * Gathers cells and plain quads in lists and copies them into a mesh. Positions, UVs and colours
 * run in parallel, so whatever adds a vertex must add to all three.
 */
#include "game/map/view/placement/FootprintMesh.h"

#include "engine/render/Mesh.h"
#include "game/mapitems/display/MBCell.h"

namespace Tessel {
namespace {

constexpr std::array kQuadIndices = {0, 1, 3, 3, 1, 2};

}  // namespace

void FootprintMesh::AddCell(MBCell& cell) {
  // Makes room for the cell's two triangles before it exports its indices.
  _indices.resize(_indices.size() + kQuadIndices.size());
  cell.exportVertices(_vertices);
  cell.exportUVs(_uvs);
  cell.exportIndices(_indices);
  cell.exportColors(_colors, &_info);
}

void FootprintMesh::AddSolidQuad(const std::array<Vec2, 4>& corners) {
  // Indices count from the present end, so they must precede the new vertices: after 8 vertices
  // they are 8, 9, 11, 11, 9, 10.
  for (const int index : kQuadIndices) _indices.push_back(Count(_vertices) + index);
  for (const Vec2 corner : corners) {
    _vertices.emplace_back(corner.x, corner.y + _info.OffY(), 0);
    _uvs.emplace_back();
    _colors.push_back(_info.BaseColor);
  }
}

Ref<Mesh> FootprintMesh::Build(const std::string& name) const {
  auto mesh = MakeRef<Mesh>();
  mesh->SetName(name);
  mesh->SetPositions(_vertices);
  mesh->SetUvs(_uvs);
  mesh->SetColors(_colors);
  mesh->SetTriangles(std::vector<int>(_indices.begin(), _indices.end()));
  return mesh;
}

}  // namespace Tessel
