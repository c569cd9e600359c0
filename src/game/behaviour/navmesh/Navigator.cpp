/*
 * Finds a way in two stages, and tests lines against walls level by level. The search spreads from
 * the end cell over the links until it takes up the start cell, leaving in the cells it reaches a
 * parent and the side towards it. Following the parents from the start gives a corridor of cells,
 * which is then pulled tight into corner points. The search state lives in the cells themselves,
 * so searches on one mesh must not overlap.
 */
#include "game/behaviour/navmesh/Navigator.h"

#include <algorithm>

namespace Tessel::AI {
namespace {

constexpr size_t kMaxSteps = 1000;
constexpr double kLeastMove = 1e-5;
constexpr double kStalledMove = 1e-6;

using Corridor = std::vector<Ref<PathCell>>;

struct PathWayPoint {
  NavPoint position;
  size_t cell;  // Its place in the corridor.
};

Corridor getCellPath(Ref<PathCell> cell) {
  Corridor corridor;
  for (; cell && corridor.size() < kMaxSteps; cell = cell->parent) corridor.push_back(cell);
  // A cell left over means that the cap was hit before the end cell, whose parent is null.
  return cell ? Corridor() : corridor;
}

// The side that leads to the next cell, with its ends in the same order for every cell as seen from `eye`.
Line2D PortalOf(const PathCell& cell, NavPoint eye) {
  // Reach() stored the side towards the parent, which is the next cell of the corridor. The last
  // cell has no next one, so callers must not pass it.
  const auto [a, b] = cell.getSide(cell.m_ArrivalWall);
  return Edge::classifyPoints(a, b, eye) < 0 ? Line2D{b, a} : Line2D{a, b};
}

// Narrows the view through the portals until one of its two edges passes the other.
PathWayPoint getFurthestWayPoint(PathWayPoint from, const Corridor& corridor, NavPoint end) {
  const size_t last = corridor.size() - 1;
  if (from.cell == last) return {end, last};

  const NavPoint eye = from.position;
  const Line2D portal = PortalOf(*corridor[from.cell], eye);
  // From an end of the portal there is no view to narrow, so the way point stays in place and only
  // moves on one cell.
  if (eye.equals(portal.pointA) || eye.equals(portal.pointB)) return {eye, from.cell + 1};

  PathWayPoint first{portal.pointA, from.cell + 1};
  PathWayPoint second{portal.pointB, from.cell + 1};
  for (size_t index = from.cell + 1; index <= last; ++index) {
    const auto [u, v] = index < last ? PortalOf(*corridor[index], eye) : Line2D{end, end};
    if (!first.position.equals(u)) {
      // If even the other end of the portal is beyond this edge, the view is closed and the way
      // must turn at the edge's corner.
      if (Edge::classifyPoints(v, first.position, eye) > 0) return first;
      if (Edge::classifyPoints(u, first.position, eye) < 0) first = {u, std::min(index + 1, last)};
    }
    if (!second.position.equals(v)) {
      if (Edge::classifyPoints(u, second.position, eye) < 0) return second;
      if (Edge::classifyPoints(v, second.position, eye) > 0) second = {v, std::min(index + 1, last)};
    }
  }
  return {end, last};
}

NavPoint adjustPoint(NavPoint position, const PathCell& cell, double offset) {
  const NavPoint inwards = cell.getCenter() - position;
  const double distance = NavUtils::fastApproxDistance(inwards);
  // The division needs a distance that is not near zero. With a distance of 5 and an offset of 1
  // the point goes a fifth of the way to the centre.
  return offset >= kLeastMove && distance >= kLeastMove ? position + inwards * (offset / distance) : position;
}

std::vector<NavPoint> getPath(const Corridor& corridor, NavPoint start, NavPoint end, double wayoffset) {
  std::vector<NavPoint> path{start};
  PathWayPoint wayPoint{start, 0};
  bool stalled = false;
  while (!wayPoint.position.equals(end)) {
    if (path.size() >= kMaxSteps) return {};

    const NavPoint previous = wayPoint.position;
    wayPoint = getFurthestWayPoint(wayPoint, corridor, end);
    const NavPoint position = wayPoint.position;
    // Only the copy in the path is offset; the next step looks out from the exact corner, and the
    // end stays where it is.
    const NavPoint next = position.equals(end) ? position : adjustPoint(position, *corridor[wayPoint.cell], wayoffset);

    const double moved = (position - previous).getLength();
    // A corner that was repeated for a further cell has its last point moved halfway to the next
    // one: (2,0) and (4,2) give (3,1).
    if (stalled && moved >= kLeastMove) path.back() = (path.back() + next) * 0.5;
    stalled = path.size() > 1 && moved < kStalledMove;
    path.push_back(next);
  }
  return path;
}

IntersectBarrier Below(IntersectBarrier level) {
  return static_cast<IntersectBarrier>(static_cast<int>(level) - 1);
}

}  // namespace

std::optional<std::vector<NavPoint>> Navigator::findPath(NavPoint start, NavPoint end, double wayoffset,
                                                         bool accurate) {
  ++pathSessionId;
  const Ref<PathCell> startCell = _navigationData->findClosestCell(start, /*alterSource=*/true, accurate);
  const Ref<PathCell> endCell = _navigationData->findClosestCell(end, /*alterSource=*/true, accurate);
  if (!startCell || !endCell) return std::nullopt;
  // A triangle is convex, so the straight line stays inside it.
  if (startCell == endCell) return std::vector{start, end};
  if (!buildPath(*startCell, *endCell)) return std::nullopt;

  const Corridor corridor = getCellPath(startCell);
  if (corridor.empty()) return std::nullopt;
  return getPath(corridor, start, end, wayoffset);
}

bool Navigator::buildPath(const PathCell& startCell, PathCell& endCell) {
  endCell.sessionId = pathSessionId;
  // Not being open keeps Reach() from giving this cell a parent, without which the corridor ends
  // here.
  endCell.isOpen = false;
  endCell.f = 0;
  endCell.parent = nullptr;

  std::vector<Ref<PathCell>> openList{&endCell};
  for (size_t expanded = 0; !openList.empty() && expanded < kMaxSteps; ++expanded) {
    const Ref<PathCell> cell = openList.front();
    if (cell == &startCell) return true;

    openList.erase(openList.begin());
    for (int side = 0; side < 3; ++side) {
      if (cell->getLink(side) >= 0) Reach(*cell, side, openList);
    }
  }
  return false;
}

void Navigator::Reach(PathCell& from, int side, std::vector<Ref<PathCell>>& openList) const {
  const Ref<PathCell> cell = _navigationData->getCell(from.getLink(side));
  const double cost = from.f + cell->WallDistance(std::abs(side - from.m_ArrivalWall));
  const bool isNew = cell->sessionId != pathSessionId;
  if (!isNew && (!cell->isOpen || cost >= cell->f)) return;

  cell->parent = &from;
  cell->f = cost;
  cell->setAndGetArrivalWall(from.getIndex());
  if (!isNew) return;

  cell->sessionId = pathSessionId;
  cell->isOpen = true;
  openList.push_back(cell);
  // buildPath() takes cells from the front; those of equal cost keep their order of arrival.
  std::ranges::stable_sort(openList, {}, [](const Ref<PathCell>& open) { return open->f; });
}

IntersectBarrier Navigator::detectIntersect(const Line2D& line, IntersectBarrier wallfilter) const {
  // The filter is the highest level tested: MID_WALL tests mid walls, then low ones, so the first
  // hit is the highest.
  for (IntersectBarrier level = wallfilter; level > IntersectBarrier::NONE; level = Below(level)) {
    for (const NavPolygon* wall : _navigationData->getWalls(level)) {
      if (wall->isIntersection(line)) return level;
    }
  }
  return IntersectBarrier::NONE;
}

bool Navigator::detectIntersectes(std::span<const Line2D> lines, std::span<IntersectBarrier> results,
                                  IntersectBarrier wallfilter) const {
  if (lines.empty() || lines.size() != results.size()) return false;

  for (size_t i = 0; i < lines.size(); ++i) results[i] = detectIntersect(lines[i], wallfilter);
  return true;
}

std::optional<NavPoint> Navigator::intersectWallTest(const Line2D& line, IntersectBarrier wallfilter) const {
  std::optional<NavPoint> nearest;
  // Runs through all levels up to the filter, because a lower wall may be crossed nearer to the
  // start.
  for (IntersectBarrier level = wallfilter; level > IntersectBarrier::NONE; level = Below(level)) {
    for (const NavPolygon* wall : _navigationData->getWalls(level))
      NavUtils::KeepNearest(nearest, wall->isIntersection(line), line.pointA);
  }
  return nearest;
}

NavPoint Navigator::getSafePoint(NavPoint point) const {
  // Writes to the local copy; a point inside a cell, or an empty mesh, leaves it unchanged.
  _navigationData->findClosestCell(point, /*alterSource=*/true, /*accurate=*/false);
  return point;
}

}  // namespace Tessel::AI
