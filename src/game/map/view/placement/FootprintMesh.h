#pragma once

#include "game/Prelude.h"
#include "game/map/view/placement/BuildingBaseInfo.h"

namespace engine {
class Mesh;
}  // namespace engine

namespace Tessel {

class MBCell;

// Gathers the quads of a footprint's shadow or grid.
class FootprintMesh {
 public:
  explicit FootprintMesh(const BuildingBaseInfo& info) : _info(info) {}

  // Cells come first, in the order of their indices.
  void AddCell(MBCell& cell);
  void AddSolidQuad(const std::array<Vec2, 4>& corners);
  Ref<Mesh> Build(const std::string& name) const;

 private:
  BuildingBaseInfo _info;
  std::vector<Vec3> _vertices;
  std::vector<Vec2> _uvs;
  std::vector<Color> _colors;
  std::vector<uint32_t> _indices;
};

}  // namespace Tessel
