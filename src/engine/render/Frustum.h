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
      const float x = plane.x > 0 ? bounds.max.x : bounds.min.x;
      const float y = plane.y > 0 ? bounds.max.y : bounds.min.y;
      const float z = plane.z > 0 ? bounds.max.z : bounds.min.z;
      if (plane.x * x + plane.y * y + plane.z * z + plane.w < 0) return false;
    }
    return true;
  }

 private:
  std::array<Vec4, 6> _planes;  // facing inwards
};

}  // namespace engine
