/*
 * Puts the ends of an edge in a fixed order and lists the edge at its upper end, so that an edge
 * comes out the same whichever way round its points were given.
 */
#include "game/behaviour/navmesh/Edge.h"

#include <fmt/core.h>

#include <set>
#include <stdexcept>

namespace Tessel::AI {

std::vector<Ref<EdgePoint>> EdgePoint::getUniqueList(const std::vector<Ref<EdgePoint>>& points) {
  std::set<std::string> seen;
  std::vector<Ref<EdgePoint>> unique;
  for (const Ref<EdgePoint>& point : points) {
    // The text is the key, so 1.001 and 1.004 both read 1.00 and count as equal.
    if (seen.insert(point->toString()).second) unique.push_back(point);
  }
  return unique;
}

void EdgePoint::addEdge(Edge& edge) {
  _edgeList.emplace_back(&edge);
}

Edge::Edge(Ref<EdgePoint> p1, Ref<EdgePoint> p2) : p(std::move(p1)), q(std::move(p2)) {
  if (!p) throw std::invalid_argument("p1 is null");
  if (!q) throw std::invalid_argument("p2 is null");

  // From (3, 5) and (1, 2), p becomes (1, 2). This must precede addEdge, which belongs to the
  // final q.
  if (p->y > q->y || (p->y == q->y && p->x > q->x)) std::swap(p, q);
  q->addEdge(*this);
}

int Edge::classifyPoints(NavPoint pt, NavPoint q1, NavPoint p1) {
  // No tolerance here: only an exact zero counts as on the line.
  const double side = (q1 - p1).cross(pt - p1);
  return (side > 0) - (side < 0);
}

std::vector<Ref<EdgePoint>> Edge::getUniquePointsFromEdges(const std::vector<Ref<Edge>>& edges) {
  std::vector<Ref<EdgePoint>> points;
  for (const Ref<Edge>& edge : edges) points.insert(points.end(), {edge->p, edge->q});
  return EdgePoint::getUniqueList(points);
}

std::string Edge::toString() const {
  return fmt::format("Edge({}, {})", p->toString(), q->toString());
}

}  // namespace Tessel::AI
