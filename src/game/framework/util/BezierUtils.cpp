/*
 * Evaluates a quadratic curve and samples it at even steps of its parameter, not of its length.
 */
#include "game/framework/util/BezierUtils.h"

namespace Tessel {

Vec3 BezierUtils::CalculateCubicBezierPoint(float t, Vec3 p0, Vec3 p1, Vec3 p2) {
  const float rest = 1 - t;
  return rest * rest * p0 + 2 * rest * t * p1 + t * t * p2;
}

std::vector<Vec3> BezierUtils::GetBeizerList(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint, int segmentNum) {
  std::vector<Vec3> points;
  // Four segments give t = 0.25, 0.5, 0.75 and 1; below one segment the list is empty.
  for (int i = 1; i <= segmentNum; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segmentNum);
    points.push_back(CalculateCubicBezierPoint(t, startPoint, controlPoint, endPoint));
  }
  return points;
}

}  // namespace Tessel
