#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/base/Asset.h"
#include "engine/render/Vertex.h"

namespace engine {

// Vertices and one list of triangles for each sub-mesh.
class Mesh : public Asset {
 public:
  struct Placed {
    Ref<Mesh> mesh;
    Mat4 transform;
  };

  // From a model file (see docs/rendering.md). A faulty text gives a logged error and an empty mesh.
  static Ref<Mesh> Parse(std::string_view text);
  // All parts as one sub-mesh, or each as its own.
  static Ref<Mesh> Combine(std::span<const Placed> parts, bool mergeSubMeshes);
  // The shared 1 x 1 quad around the origin.
  static Mesh& UnitQuad();

  // Replaces everything; UVs start at zero and colours white.
  void SetPositions(std::span<const Vec3> positions);
  // One for each position.
  void SetUvs(std::span<const Vec2> uvs);
  void SetColors(std::span<const Color> colors);
  // Three indices a triangle. Throws when one names no vertex.
  void SetTriangles(std::span<const int> indices, int subMesh = 0);

  std::span<const Vertex> Vertices() const { return _vertices; }
  int SubMeshCount() const { return static_cast<int>(_subMeshes.size()); }
  std::span<const uint32_t> Triangles(int subMesh = 0) const { return _subMeshes.at(subMesh); }
  const Bounds& GetBounds() const { return _bounds; }

 private:
  void ReadModel(std::string_view text);
  void UpdateBounds();

  std::vector<Vertex> _vertices;
  std::vector<std::vector<uint32_t>> _subMeshes;
  Bounds _bounds;
};

}  // namespace engine
