#pragma once

#include <array>

#include "engine/base/Math.h"

namespace engine {

// The part of the world that a camera sees.
class Frustum {
 public:
  Frustum() = default;
  explicit Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
      _planes[2 * axis] = rows[3] + rows[axis];
      _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
  }

  // May also be true for a box just outside a corner.
  bool Touches(const Bounds& bounds) const {
    for (const Vec4& plane : _planes) {
      const Vec3 reach = glm::max(Vec3(plane) * bounds.min, Vec3(plane) * bounds.max);
      if (reach.x + reach.y + reach.z + plane.w < 0) return false;
    }
    return true;
  }

 private:
  std::array<Vec4, 6> _planes;  // facing inwards
};

}  // namespace engine
