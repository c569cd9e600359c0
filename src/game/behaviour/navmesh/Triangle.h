#pragma once

#include <array>

#include "game/Prelude.h"
#include "game/behaviour/navmesh/Edge.h"

namespace Tessel::AI {

// A triangle of the mesh, with the bookkeeping of a constrained Delaunay triangulation. Side k runs from corner k to
// the next; neighbour k and the flags k lie opposite corner k. A point that should be a corner and is none throws.
class Triangle : public Object {
 public:
  // The corners are shared, not copied. The check throws unless they run counter-clockwise.
  Triangle(Ref<EdgePoint> p1, Ref<EdgePoint> p2, Ref<EdgePoint> p3, bool fixOrientation = false,
           bool checkOrientation = false);

  int getId() const { return _triangleId; }
  // Empty for an index that is no corner.
  Ref<EdgePoint> getVertex(int index) const { return ElementOr(points, index); }
  NavPoint pointA() const { return *points[0]; }
  NavPoint pointB() const { return *points[1]; }
  NavPoint pointC() const { return *points[2]; }
  NavPoint getCenter() const { return (pointA() + pointB() + pointC()) * (1.0 / 3); }
  Line2D getSide(int side) const { return {*points.at(side), *points[(side + 1) % 3]}; }

  // 0 inside; outside, minus the distance to the middle of the nearest side that faces the point.
  double isPointIn(NavPoint point) const;
  bool isPointInside(NavPoint point) const;
  static bool isOnSameSide(NavPoint a, NavPoint b, NavPoint c, NavPoint d);
  // Where the way from `src` to the centre enters.
  NavPoint closestPoint(NavPoint src) const;
  // The crossing nearest to the line's start, unless that is the start itself.
  std::optional<NavPoint> intersectTest(const Line2D& line) const;

  // -1 for a point that is no corner, and for two that are no side.
  int getPointIndex(NavPoint p) const;
  int edgeIndex(NavPoint p1, NavPoint p2) const;
  int getPointIndexOffset(NavPoint p, int offset) const;
  bool containsPoint(NavPoint p) const { return getPointIndex(p) >= 0; }
  bool containsEdgePoints(NavPoint p1, NavPoint p2) const { return containsPoint(p1) && containsPoint(p2); }
  bool containsEdge(const Edge& edge) const { return containsEdgePoints(*edge.p, *edge.q); }
  bool equals(const Triangle& t) const;

  Ref<EdgePoint> pointCW(NavPoint p) const { return points[getPointIndexOffset(p, -1)]; }
  Ref<EdgePoint> pointCCW(NavPoint p) const { return points[getPointIndexOffset(p, 1)]; }
  Ref<EdgePoint> oppositePoint(const Triangle& t, NavPoint p) const { return pointCW(*t.pointCW(p)); }

  // What is known about one side.
  struct Border {
    Handle<Triangle> neighbor;
    bool isConstrained = false;
    bool isDelaunay = false;
  };
  Border& BorderCW(NavPoint p) { return borders[getPointIndexOffset(p, 1)]; }
  Border& BorderCCW(NavPoint p) { return borders[getPointIndexOffset(p, -1)]; }
  Border& BorderAcross(NavPoint p) { return borders[getPointIndexOffset(p, 0)]; }

  Handle<Triangle> neighborCW(NavPoint p) { return BorderCW(p).neighbor; }
  Handle<Triangle> neighborCCW(NavPoint p) { return BorderCCW(p).neighbor; }
  Handle<Triangle> neighborAcross(NavPoint p) { return BorderAcross(p).neighbor; }

  void markConstrainedEdgeByIndex(int index) { borders.at(index).isConstrained = true; }
  void markConstrainedEdgeByEdge(const Edge& edge) { markConstrainedEdgeByPoints(*edge.p, *edge.q); }
  void markConstrainedEdgeByPoints(NavPoint p, NavPoint q);
  // Constrains the side here and in the neighbour. False when it is no side.
  bool isEdgeSide(NavPoint ep, NavPoint eq);
  void clearDelunayEdges();

  void markNeighbor(Triangle& t, NavPoint p1, NavPoint p2);
  void markNeighborTriangle(Triangle& t);
  void clearNeigbors();
  // A copy of the side whose very points both hold; equal points are not enough.
  Ref<Edge> getNeighborEdge(const Triangle& t) const;

  // Turns the corners about `opoint`, taking in `npoint`.
  void legalize(NavPoint opoint, Ref<EdgePoint> npoint);
  void legalize(Ref<EdgePoint> npoint) { legalize(pointA(), std::move(npoint)); }
  // Flips the diagonal that the two share; `p` and `op` are the corners across from it.
  static void rotateTrianglePair(Triangle& t, NavPoint p, Triangle& ot, NavPoint op);

  static std::vector<Ref<EdgePoint>> getUniquePointsFromTriangles(const std::vector<Ref<Triangle>>& triangles);
  virtual std::string toString() const;

  std::array<Ref<EdgePoint>, 3> points;
  std::array<Border, 3> borders;

 protected:
  std::string IdAndCorners() const;

 private:
  static inline int CUR_ID = 1;

  int _triangleId = CUR_ID++;
};

}  // namespace Tessel::AI
