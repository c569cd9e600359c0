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

Triangle::Triangle(NavPoint p1, NavPoint p2, NavPoint p3, bool fixOrientation, bool checkOrientation)
    : points{p1, p2, p3} {
  if (fixOrientation && orient2d(p1, p2, p3) == Orientation::CW) std::swap(points[1], points[2]);
  if (checkOrientation && orient2d(points[2], points[1], points[0]) != Orientation::CW) {
    throw std::invalid_argument("Triangle must defined with Orientation.CW");
  }
}

double Triangle::isPointIn(NavPoint point) const {
  std::optional<NavPoint> nearest;
  for (int index = 0; index < 3; ++index) {
    const Line2D side = getSide(index);
    if (side.signedDistance(point) < NavConstants::LOW_DISTANCE_EPSILON)
      NavUtils::KeepNearest(nearest, side.Middle(), point);
  }
  return nearest ? -NavUtils::fastApproxDistance(*nearest - point) : 0;
}

bool Triangle::isOnSameSide(NavPoint a, NavPoint b, NavPoint c, NavPoint d) {
  return (b - a).cross(c - a) * (b - a).cross(d - a) > 0;
}

bool Triangle::isPointInside(NavPoint point) const {
  const auto [a, b, c] = points;
  return !isOnSameSide(point, a, b, c) && !isOnSameSide(point, b, c, a) && !isOnSameSide(point, c, a, b);
}

NavPoint Triangle::closestPoint(NavPoint src) const {
  return NearestCrossing(*this, {src, getCenter()}).value_or(getCenter());
}

std::optional<NavPoint> Triangle::intersectTest(const Line2D& line) const {
  const std::optional<NavPoint> nearest = NearestCrossing(*this, line);
  return nearest && NavUtils::fastApproxDistance(*nearest - line.pointA) > 0 ? nearest : std::nullopt;
}

int Triangle::getPointIndex(NavPoint p) const {
  for (int index = 0; index < 3; ++index) {
    if (points[index].equals(p)) return index;
  }
  return -1;
}

int Triangle::getPointIndexOffset(NavPoint p, int offset) const {
  if (!containsPoint(p)) throw std::invalid_argument("Point not in triangle");
  return (getPointIndex(p) + offset % 3 + 3) % 3;
}

int Triangle::edgeIndex(NavPoint p1, NavPoint p2) const {
  const int first = getPointIndex(p1);
  const int second = getPointIndex(p2);
  return first < 0 || second < 0 || first == second ? -1 : 3 - first - second;
}

bool Triangle::equals(const Triangle& t) const {
  return std::ranges::equal(points, t.points, &NavPoint::equals);
}

void Triangle::markConstrainedEdgeByPoints(NavPoint p, NavPoint q) {
  if (const int index = edgeIndex(p, q); index >= 0) borders[index].isConstrained = true;
}

bool Triangle::isEdgeSide(NavPoint ep, NavPoint eq) {
  const int index = edgeIndex(ep, eq);
  if (index < 0) return false;

  borders[index].isConstrained = true;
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

std::optional<Edge> Triangle::getNeighborEdge(const Triangle& t) const {
  std::vector<NavPoint> shared;
  std::ranges::copy_if(t.points, std::back_inserter(shared), [this](NavPoint p) { return containsPoint(p); });
  return shared.size() == 2 ? std::optional(Edge(shared[0], shared[1])) : std::nullopt;
}

void Triangle::legalize(NavPoint opoint, NavPoint npoint) {
  const int index = getPointIndexOffset(opoint, 0);
  std::ranges::rotate(points, points.end() - 1);
  points[(index + 2) % 3] = npoint;
}

void Triangle::rotateTrianglePair(Triangle& t, NavPoint p, Triangle& ot, NavPoint op) {
  const std::array outer = {t.BorderCCW(p), t.BorderCW(p), ot.BorderCCW(op), ot.BorderCW(op)};
  t.legalize(p, op);
  ot.legalize(op, p);
  ot.BorderCCW(p) = outer[0];
  t.BorderCW(p) = outer[1];
  t.BorderCCW(op) = outer[2];
  ot.BorderCW(op) = outer[3];

  t.clearNeigbors();
  ot.clearNeigbors();
  const std::array owners = {&ot, &t, &t, &ot};
  for (size_t i = 0; i < outer.size(); ++i) {
    if (outer[i].neighbor) owners[i]->markNeighborTriangle(*outer[i].neighbor);
  }
  t.markNeighborTriangle(ot);
}

std::vector<NavPoint> Triangle::getUniquePointsFromTriangles(const std::vector<Ref<Triangle>>& triangles) {
  std::vector<NavPoint> corners;
  for (const Ref<Triangle>& triangle : triangles) std::ranges::copy(triangle->points, std::back_inserter(corners));
  return getUniqueList(corners);
}

std::string Triangle::IdAndCorners() const {
  std::string text = std::to_string(_triangleId);
  for (const NavPoint corner : points) text += ", " + corner.toString();
  return text;
}

std::string Triangle::toString() const {
  return "Triangle(" + IdAndCorners() + ")";
}

}  // namespace Tessel::AI
