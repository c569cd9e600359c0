/*
 * Answers crossing and winding questions about closed outlines and merges two outlines that cross.
 * The rectangle and borders are derived from the vertices and serve the queries, so the borders
 * are rebuilt when the vertex order changes. A union copies both outlines into linked rings, adds
 * each crossing to both as twins, then walks the rings, changing between them at crossings.
 */
#include "game/behaviour/navmesh/NavPolygon.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

namespace Tessel::AI {
namespace {

// A point of an outline's ring during a union. A crossing has a twin in the other ring.
struct NavPolygonNode {
  NavPoint v;
  bool isMain = false;
  // Set where the second ring passes to the left of the main one; twins hold the same value.
  bool isOutgoing = false;
  bool isProcessed = false;
  NavPolygonNode* other = nullptr;
  NavPolygonNode* next = nullptr;
};

using Ring = std::deque<NavPolygonNode>;

// The links stay valid when crossings are added later, because appending to a deque does not move
// its elements.
void FillRing(Ring& ring, const std::vector<NavPoint>& vertices, bool isMain) {
  for (const NavPoint vertex : vertices) ring.push_back({vertex, isMain});
  for (size_t i = 0; i < ring.size(); ++i) ring[i].next = &ring[(i + 1) % ring.size()];
}

NavPolygonNode& InsertAfter(Ring& ring, NavPolygonNode& node, NavPoint point, bool isOutgoing) {
  ring.push_back({.v = point, .isMain = node.isMain, .isOutgoing = isOutgoing, .next = node.next});
  node.next = &ring.back();
  return ring.back();
}

// Splits the node's segment, and the first one of the other ring that it newly crosses.
bool intersectPoint(Ring& main, Ring& second, NavPolygonNode& node) {
  const Line2D segment{node.v, node.next->v};
  NavPolygonNode* candidate = &second.front();
  for (size_t i = 0; i < second.size(); ++i, candidate = candidate->next) {
    const std::optional<NavPoint> point = segment.Crossing({candidate->v, candidate->next->v});
    // Skipping points that the main ring already has keeps the repeated calls in Union from
    // finding one crossing forever.
    if (!point || std::ranges::any_of(main, [&](const NavPolygonNode& n) { return n.v.equals(*point); })) continue;

    const bool isOutgoing = segment.signedDistance(candidate->next->v) >= NavConstants::HIGH_DISTANCE_EPSILON;
    NavPolygonNode& crossing = InsertAfter(main, node, *point, isOutgoing);
    crossing.other = &InsertAfter(second, *candidate, *point, isOutgoing);
    crossing.other->other = &crossing;
    return true;
  }
  return false;
}

// Empty when the walk does not close.
std::vector<NavPoint> linkToPolygon(NavPolygonNode* node, size_t maxPoints) {
  std::vector<NavPoint> points;
  while (points.size() < maxPoints) {
    node->isProcessed = true;
    if (node->other) {
      node->other->isProcessed = true;
      // Keeps to the outer branch if both outlines have their inside on the left, the order for
      // which isCW() is true. A main node stays on its ring where the second heads left, into the
      // main outline, and changes where it heads right.
      if (node->isOutgoing != node->isMain) node = node->other;
    }
    points.push_back(node->v);
    node = node->next;
    if (node->v.equals(points.front())) return points;
  }
  return {};
}

}  // namespace

NavPolygon::NavPolygon(std::vector<NavPoint> vertices, int shape, int type, int pass)
    : _vertices(std::move(vertices)), _shape(shape), _type(type), _pass(pass) {
  // minmax has no defined result for an empty range.
  if (_vertices.empty()) throw std::invalid_argument("A polygon needs a vertex");

  const auto [left, right] = std::ranges::minmax(_vertices, {}, &NavPoint::x);
  const auto [bottom, top] = std::ranges::minmax(_vertices, {}, &NavPoint::y);
  _rect = {{left.x, bottom.y}, right.x - left.x, top.y - bottom.y};
  generateBorsers();
}

void NavPolygon::generateBorsers() {
  _borders.clear();
  for (size_t i = 0; i < _vertices.size(); ++i)
    _borders.push_back({_vertices[i], _vertices[(i + 1) % _vertices.size()]});
}

std::optional<NavPoint> NavPolygon::isIntersection(const Line2D& line) const {
  // Tests the endless line, as a cheap rejection before the borders: a 4 by 2 rectangle is dropped
  // once its centre is over 3 away.
  if (std::abs(line.signedDistance(_rect.center())) > _rect.scope()) return std::nullopt;

  std::optional<NavPoint> nearest;
  for (const Line2D& border : _borders) NavUtils::KeepNearest(nearest, line.Crossing(border), line.pointA);
  return nearest;
}

bool NavPolygon::isSimplicity() const {
  const auto endsAt = [](const Line2D& line, NavPoint point) {
    return line.pointA.equals(point) || line.pointB.equals(point);
  };
  for (const Line2D& first : _borders) {
    for (const Line2D& second : _borders) {
      const std::optional<NavPoint> point = first.equals(second) ? std::nullopt : first.Crossing(second);
      // Neighbouring borders share a corner, so a meeting at an end of either border does not
      // count.
      if (point && !endsAt(first, *point) && !endsAt(second, *point)) return false;
    }
  }
  return true;
}

bool NavPolygon::isCW() const {
  // The lowest vertex of a simple outline cannot be a reflex corner, so the turn there tells the
  // winding. For (0,0), (1,0), (1,1), (0,1) the cross is 0 * 0 - 1 * 1 = -1, which gives true.
  const auto lowest = std::ranges::min_element(_vertices, {}, [](NavPoint v) { return std::pair(v.y, v.x); });
  const size_t index = lowest - _vertices.begin();
  const size_t count = _vertices.size();
  return (_vertices[(index + count - 1) % count] - *lowest).cross(_vertices[(index + 1) % count] - *lowest) < 0;
}

void NavPolygon::cw() {
  if (isCW()) return;

  std::ranges::reverse(_vertices);
  generateBorsers();
}

std::vector<NavPolygon> NavPolygon::Union(const NavPolygon& other) const {
  if (!_rect.intersection(other._rect)) return {};

  Ring main;
  Ring second;
  FillRing(main, _vertices, /*isMain=*/true);
  FillRing(second, other._vertices, /*isMain=*/false);
  NavPolygonNode* node = &main.front();
  // Each crossing goes in right after the node, so the repeated call tests the shortened piece,
  // and the rest is tested when the walk reaches the crossing.
  for (size_t passed = 0; passed < main.size(); ++passed, node = node->next) {
    while (intersectPoint(main, second, *node)) continue;
  }

  std::vector<NavPolygon> outlines;
  for (NavPolygonNode& start : main) {
    if (!start.other || start.isProcessed) continue;

    std::vector<NavPoint> points = linkToPolygon(&start, main.size() + second.size());
    if (points.empty()) return {};
    outlines.emplace_back(std::move(points), _shape, _type, _pass);
  }
  return outlines;
}

std::string NavPolygon::toString() const {
  std::string text = "Polygon:";
  for (const NavPoint vertex : _vertices) text += " -> " + vertex.toString();
  return text;
}

}  // namespace Tessel::AI
