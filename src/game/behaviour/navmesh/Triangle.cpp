/*
 * Keeps a triangle's corners together with the borders between them, and offers position tests for
 * queries and border bookkeeping for edge flips. Border i lies opposite corner i, and edgeIndex()
 * turns two corner positions into that number. A flip exchanges corners first, then restores the
 * borders and neighbour links that depended on them.
 */
#include "game/behaviour/navmesh/Triangle.h"

#include <algorithm>
#include <stdexcept>

namespace Tessel::AI {
namespace {

std::optional<NavPoint> NearestCrossing(const Triangle& triangle, const Line2D& line) {
  std::optional<NavPoint> nearest;
  for (int side = 0; side < 3; ++side)
    NavUtils::KeepNearest(nearest, triangle.getSide(side).Crossing(line), line.pointA);
  return nearest;
}

}  // namespace

Triangle::Triangle(Ref<EdgePoint> p1, Ref<EdgePoint> p2, Ref<EdgePoint> p3, bool fixOrientation, bool checkOrientation)
    : points{std::move(p1), std::move(p2), std::move(p3)} {
  if (fixOrientation && orient2d(pointA(), pointB(), pointC()) == Orientation::CW) std::swap(points[1], points[2]);
  // The corners are tested in reverse, so A, B, C must run counter-clockwise; corners in one line
  // fail too. The swap comes first, so that a reordered triangle passes.
  if (checkOrientation && orient2d(pointC(), pointB(), pointA()) != Orientation::CW) {
    throw std::invalid_argument("Triangle must defined with Orientation.CW");
  }
}

double Triangle::isPointIn(NavPoint point) const {
  std::optional<NavPoint> nearest;
  for (int index = 0; index < 3; ++index) {
    const Line2D side = getSide(index);
    // Inside is to the left of all three sides. The margin lets a point on a shared side count as
    // inside for both triangles.
    if (side.signedDistance(point) < NavConstants::LOW_DISTANCE_EPSILON)
      NavUtils::KeepNearest(nearest, side.Middle(), point);
  }
  // Outside, the distance is to the middle of a side, not to its closest point, and is negated so
  // that larger means nearer.
  return nearest ? -NavUtils::fastApproxDistance(*nearest - point) : 0;
}

bool Triangle::isOnSameSide(NavPoint a, NavPoint b, NavPoint c, NavPoint d) {
  return (b - a).cross(c - a) * (b - a).cross(d - a) > 0;
}

bool Triangle::isPointInside(NavPoint point) const {
  const auto [a, b, c] = std::array{pointA(), pointB(), pointC()};
  // From an inner point, the line through each corner separates the other two. This holds for
  // either winding, and points on the border count as inside.
  return !isOnSameSide(point, a, b, c) && !isOnSameSide(point, b, c, a) && !isOnSameSide(point, c, a, b);
}

NavPoint Triangle::closestPoint(NavPoint src) const {
  // Looks along the line to the centre, so the result need not be the nearest point of the border.
  // A source inside crosses nothing and gives the centre.
  return NearestCrossing(*this, {src, getCenter()}).value_or(getCenter());
}

std::optional<NavPoint> Triangle::intersectTest(const Line2D& line) const {
  const std::optional<NavPoint> nearest = NearestCrossing(*this, line);
  // If the nearest crossing is the start itself, the result is empty, even where the line leaves
  // through another side.
  return nearest && NavUtils::fastApproxDistance(*nearest - line.pointA) > 0 ? nearest : std::nullopt;
}

int Triangle::getPointIndex(NavPoint p) const {
  for (int index = 0; index < 3; ++index) {
    if (points[index]->equals(p)) return index;
  }
  return -1;
}

int Triangle::getPointIndexOffset(NavPoint p, int offset) const {
  if (!containsPoint(p)) throw std::invalid_argument("Point not in triangle");
  // Adding 3 keeps the sum from going negative: corner 0 with offset -1 gives (0 - 1 + 3) % 3 = 2.
  return (getPointIndex(p) + offset % 3 + 3) % 3;
}

int Triangle::edgeIndex(NavPoint p1, NavPoint p2) const {
  const int first = getPointIndex(p1);
  const int second = getPointIndex(p2);
  // The three indices add up to 3, so subtracting two leaves the opposite corner: corners 0 and 2
  // give 1.
  return first < 0 || second < 0 || first == second ? -1 : 3 - first - second;
}

bool Triangle::equals(const Triangle& t) const {
  return pointA().equals(t.pointA()) && pointB().equals(t.pointB()) && pointC().equals(t.pointC());
}

void Triangle::markConstrainedEdgeByPoints(NavPoint p, NavPoint q) {
  if (const int index = edgeIndex(p, q); index >= 0) borders[index].isConstrained = true;
}

bool Triangle::isEdgeSide(NavPoint ep, NavPoint eq) {
  const int index = edgeIndex(ep, eq);
  if (index < 0) return false;

  borders[index].isConstrained = true;
  // The neighbour marks only itself, so the call does not come back here.
  if (borders[index].neighbor) borders[index].neighbor->markConstrainedEdgeByPoints(ep, eq);
  return true;
}

void Triangle::clearDelunayEdges() {
  for (Border& border : borders) border.isDelaunay = false;
}

void Triangle::markNeighbor(Triangle& t, NavPoint p1, NavPoint p2) {
  const int index = edgeIndex(p1, p2);
  if (index < 0) throw std::invalid_argument("Invalid markNeighbor call (1)!");
  borders[index].neighbor = &t;
}

void Triangle::markNeighborTriangle(Triangle& t) {
  for (int index = 0; index < 3; ++index) {
    const auto [p1, p2] = getSide((index + 1) % 3);
    if (!t.containsEdgePoints(p1, p2)) continue;

    borders[index].neighbor = &t;
    return t.markNeighbor(*this, p1, p2);
  }
}

void Triangle::clearNeigbors() {
  for (Border& border : borders) border.neighbor = nullptr;
}

Ref<Edge> Triangle::getNeighborEdge(const Triangle& t) const {
  std::vector<Ref<EdgePoint>> shared;
  for (const Ref<EdgePoint>& corner : t.points) {
    if (std::find(points.begin(), points.end(), corner) != points.end()) shared.push_back(corner->clonePoint());
  }
  return shared.size() == 2 ? MakeRef<Edge>(shared[0], shared[1]) : nullptr;
}

void Triangle::legalize(NavPoint opoint, Ref<EdgePoint> npoint) {
  const int index = getPointIndexOffset(opoint, 0);
  // Corners A, B, C become C, A, B; with A as opoint, B is then replaced, giving C, A, npoint. The
  // borders do not move along.
  std::ranges::rotate(points, points.end() - 1);
  points[(index + 2) % 3] = std::move(npoint);
}

void Triangle::rotateTrianglePair(Triangle& t, NavPoint p, Triangle& ot, NavPoint op) {
  // The borders are copied before the corners change, since finding them depends on the corners.
  const std::array outer = {t.BorderCCW(p), t.BorderCW(p), ot.BorderCCW(op), ot.BorderCW(op)};
  const Ref<EdgePoint> corner = t.points[t.getPointIndex(p)];
  t.legalize(p, ot.points[ot.getPointIndex(op)]);
  ot.legalize(op, corner);
  ot.BorderCCW(p) = outer[0];
  t.BorderCW(p) = outer[1];
  t.BorderCCW(op) = outer[2];
  ot.BorderCW(op) = outer[3];

  t.clearNeigbors();
  ot.clearNeigbors();
  // After the flip the shared edge joins p and op. These are the new holders of the four outer
  // borders, in the order of `outer`.
  const std::array owners = {&ot, &t, &t, &ot};
  for (size_t i = 0; i < outer.size(); ++i) {
    if (outer[i].neighbor) owners[i]->markNeighborTriangle(*outer[i].neighbor);
  }
  t.markNeighborTriangle(ot);
}

std::vector<Ref<EdgePoint>> Triangle::getUniquePointsFromTriangles(const std::vector<Ref<Triangle>>& triangles) {
  std::vector<Ref<EdgePoint>> corners;
  for (const Ref<Triangle>& triangle : triangles) std::ranges::copy(triangle->points, std::back_inserter(corners));
  return EdgePoint::getUniqueList(corners);
}

std::string Triangle::IdAndCorners() const {
  std::string text = std::to_string(_triangleId);
  for (const Ref<EdgePoint>& corner : points) text += ", " + corner->toString();
  return text;
}

std::string Triangle::toString() const {
  return "Triangle(" + IdAndCorners() + ")";
}

}  // namespace Tessel::AI
