/*
 * Supplies the vector, line and rectangle arithmetic of the navmesh, along with the side and
 * circle tests. Most answers rest on the sign of a cross product, which tells on which side a
 * point lies. Tolerances differ: equals and normalize use kTolerance, orient2d and inScanArea use
 * EPSILON, while line intersection and insideIncircle compare with exact zero.
 */
#include "game/behaviour/navmesh/NavGeometry.h"

#include <fmt/core.h>

namespace Tessel::AI {

constexpr double kTolerance = 1e-6;
constexpr double kShortAxisWeight = 0.43;

// Returns the length from before the change: (3, 4) gives 5 and becomes (0.6, 0.8). A vector too
// short to divide by becomes zero.
double NavPoint::normalize() {
  const double length = getLength();
  *this = length > kTolerance ? NavPoint{x / length, y / length} : NavPoint{};
  return length;
}

bool NavPoint::equals(NavPoint that) const {
  return std::abs(x - that.x) < kTolerance && std::abs(y - that.y) < kTolerance;
}

std::string NavPoint::toString() const {
  return fmt::format("Point({:.2f}, {:.2f})", x, y);
}

NavPoint Line2D::getDirection() const {
  NavPoint direction = pointB - pointA;
  direction.normalize();
  return direction;
}

NavPoint Line2D::getNormal() const {
  const NavPoint direction = getDirection();
  // A quarter turn to the left: (1, 0) gives (0, 1). A line without length gives a zero normal.
  return {-direction.y, direction.x};
}

LineRelation Line2D::intersection(const Line2D& other, NavPoint* point) const {
  const NavPoint way = pointB - pointA;
  const NavPoint otherWay = other.pointB - other.pointA;
  const double denominator = way.cross(otherWay);
  const double along = otherWay.cross(pointA - other.pointA);
  const double alongOther = way.cross(pointA - other.pointA);
  // Both numerators vanish only when the lines coincide. One alone can be zero when a line has no
  // length, so both are tested. `point` is left unwritten here.
  if (denominator == 0) return along != 0 || alongOther != 0 ? LineRelation::PARALELL : LineRelation::COLLINEAR;

  // The quotient is the share of the way from pointA. For (0, 0) to (4, 0) against (1, -1) to (1,
  // 1) it is 2 / 8, which gives (1, 0).
  if (point) *point = pointA + way * (along / denominator);
  const auto isOnSegment = [denominator](double numerator) {
    return numerator / denominator >= 0 && numerator / denominator <= 1;
  };
  // The ends belong to a segment, so touching counts as crossing.
  if (isOnSegment(alongOther)) return isOnSegment(along) ? LineRelation::SEGMENTS_INTERSECT : LineRelation::A_BISECTS_B;
  return isOnSegment(along) ? LineRelation::B_BISECTS_A : LineRelation::LINES_INTERSECT;
}

std::optional<NavPoint> Line2D::Crossing(const Line2D& other) const {
  NavPoint point;
  if (intersection(other, &point) != LineRelation::SEGMENTS_INTERSECT) return std::nullopt;
  return point;
}

bool Line2D::equals(const Line2D& line) const {
  return (pointA.equals(line.pointA) && pointB.equals(line.pointB)) ||
         (pointA.equals(line.pointB) && pointB.equals(line.pointA));
}

std::string Line2D::toString() const {
  return fmt::format("Line:{} -> {}", pointA.toString(), pointB.toString());
}

bool NavRectangle::intersection(const NavRectangle& other) const {
  // Rectangles that merely share a border count as intersecting.
  return position.x + width >= other.position.x && position.x <= other.position.x + other.width &&
         position.y + height >= other.position.y && position.y <= other.position.y + other.height;
}

std::string NavRectangle::toString() const {
  return fmt::format("[x={},y={},width={},height={}]", position.x, position.y, width, height);
}

Orientation orient2d(NavPoint pa, NavPoint pb, NavPoint pc) {
  // Twice the signed area of the triangle: (0, 0), (1, 0), (0, 1) gives 1, which is CCW.
  const double area = (pa - pc).cross(pb - pc);
  if (std::abs(area) < NavConstants::EPSILON) return Orientation::COLLINEAR;
  return area > 0 ? Orientation::CCW : Orientation::CW;
}

double NavUtils::fastApproxDistance(NavPoint delta) {
  const double a = std::abs(delta.x);
  const double b = std::abs(delta.y);
  // Spares the square root at the price of accuracy: (3, 4) gives 5.29 instead of 5. Good for
  // comparing, not for measuring.
  return std::max(a, b) + kShortAxisWeight * std::min(a, b);
}

bool NavUtils::insideIncircle(NavPoint pa, NavPoint pb, NavPoint pc, NavPoint pd) {
  const NavPoint a = pa - pd;
  const NavPoint b = pb - pd;
  const NavPoint c = pc - pd;
  // Settles many cases before the full determinant, whose sign means "inside" only for corners in
  // counterclockwise order.
  if (a.cross(b) <= 0 || c.cross(a) <= 0) return false;
  return a.dot(a) * b.cross(c) + b.dot(b) * c.cross(a) + c.dot(c) * a.cross(b) > 0;
}

bool NavUtils::inScanArea(NavPoint pa, NavPoint pb, NavPoint pc, NavPoint pd) {
  // The same two side tests that insideIncircle begins with, here with a margin.
  return (pa - pd).cross(pb - pd) > NavConstants::EPSILON && (pc - pd).cross(pa - pd) > NavConstants::EPSILON;
}

void NavUtils::KeepNearest(std::optional<NavPoint>& nearest, std::optional<NavPoint> candidate, NavPoint origin) {
  if (!candidate) return;
  // The strict comparison keeps the earlier point on a tie.
  if (!nearest || fastApproxDistance(*candidate - origin) < fastApproxDistance(*nearest - origin)) nearest = candidate;
}

}  // namespace Tessel::AI
