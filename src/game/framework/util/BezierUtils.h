#pragma once

#include <vector>

#include "game/Prelude.h"

namespace Tessel {

// Points on the curve that flying items and the tutorial's hand follow.
class BezierUtils {
 public:
  // The curve is quadratic, whatever the name says.
  static Vec3 CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2);
  // The end of each segment: the start point is left out and the end point comes last.
  static std::vector<Vec3> GetBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint, int segmentNum);
};

}  // namespace Tessel
