/*
 * Computes axis-aligned boxes around vertices or transformed boxes, and tests whether a matrix
 * leaves w independent of position.
 */
#include "engine/render/Vertex.h"

namespace engine {

Bounds BoundsAround(std::span<const Vertex> vertices) {
  if (vertices.empty()) return {};

  Bounds bounds{vertices[0].position, vertices[0].position};
  for (const Vertex& vertex : vertices.subspan(1)) {
    bounds.min = glm::min(bounds.min, vertex.position);
    bounds.max = glm::max(bounds.max, vertex.position);
  }
  return bounds;
}

Bounds TransformBounds(const Bounds& bounds, const Mat4& transform) {
  const Vec3 size = bounds.Size();
  // Absolute values keep a turned axis from shrinking the box: a 2 by 1 box rotated by 90 degrees
  // becomes 1 by 2.
  const Vec4 newSize =
      glm::abs(transform[0]) * size.x + glm::abs(transform[1]) * size.y + glm::abs(transform[2]) * size.z;
  return Bounds::FromCenter(transform * Vec4(bounds.Center(), 1), newSize);
}

bool IsAffine(const Mat4& transform) {
  return transform[0].w == 0 && transform[1].w == 0 && transform[2].w == 0;
}

}  // namespace engine
