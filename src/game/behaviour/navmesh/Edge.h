#pragma once

#include "game/Prelude.h"
#include "game/behaviour/navmesh/NavGeometry.h"

namespace Tessel::AI {

class Edge;

// A point that triangles and edges share. It knows the edges whose upper end it is, for as long as they live.
class EdgePoint : public Object, public NavPoint {
 public:
  explicit EdgePoint(NavPoint point) : NavPoint(point) {}

  // The first of each set of points that agree to two decimals.
  static std::vector<Ref<EdgePoint>> getUniqueList(const std::vector<Ref<EdgePoint>>& points);

  // The copy has no edges.
  Ref<EdgePoint> clonePoint() const { return MakeRef<EdgePoint>(NavPoint{x, y}); }

  void addEdge(Edge& edge);
  int edgeCount() const { return Count(_edgeList); }
  Handle<Edge> getEdge(int idx) const { return ElementOr(_edgeList, idx); }
  const std::vector<Handle<Edge>>& edge_list() const { return _edgeList; }

 private:
  std::vector<Handle<Edge>> _edgeList;
};

// Two points, of which q is the upper, or else the right one.
class Edge : public Object {
 public:
  // Throws for a missing point.
  Edge(Ref<EdgePoint> p1, Ref<EdgePoint> p2);

  // 1 when `pt` lies left of the way from p1 to q1, -1 when right, else 0.
  static int classifyPoints(NavPoint pt, NavPoint q1, NavPoint p1);
  static std::vector<Ref<EdgePoint>> getUniquePointsFromEdges(const std::vector<Ref<Edge>>& edges);
  std::string toString() const;

  Ref<EdgePoint> p;
  Ref<EdgePoint> q;
};

}  // namespace Tessel::AI
