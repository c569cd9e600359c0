/*
 * Reads triangles and walls from text, turns the triangles into cells that know their neighbours
 * by index, and answers position and wall queries by scanning those lists. A cell's index is its
 * place in the cell list, which is what the links refer to. Triangles have to be added before
 * genarate() builds the cells; walls do not depend on it.
 */
#include "game/behaviour/navmesh/NavigationData.h"

#include <fmt/core.h>
#include <algorithm>

#include "engine/base/Text.h"

namespace Tessel::AI {
namespace {

constexpr int kDefaultWallShape = 4;
constexpr int kDefaultWallPass = 1;

std::vector<NavPoint> ReadPoints(std::string_view text, NavPoint offset, double scale) {
  const std::vector<std::string> fields = Split(text, ',');
  std::vector<NavPoint> points;
  // A last field without a partner is dropped. The offset is added before scaling, so 1 with
  // offset 2 and scale 3 gives 9.
  for (size_t i = 0; i + 1 < fields.size(); i += 2) {
    points.push_back((NavPoint{ParseDouble(Trim(fields[i])), ParseDouble(Trim(fields[i + 1]))} + offset) * scale);
  }
  return points;
}

}  // namespace

PathCell::PathCell(const Triangle& triangle, int index)
    : Triangle(triangle.points[0], triangle.points[1], triangle.points[2], /*fixOrientation=*/false,
               /*checkOrientation=*/true),
      _index(index) {}

void PathCell::checkAndLink(PathCell& other) {
  for (int side = 0; side < 3; ++side) {
    // The other cell sets its own link when it finds the edge, so one match links both cells, and
    // the later call in reverse finds this side taken.
    if (_links[side] >= 0 || !other.requestLink(getSide(side), *this)) continue;
    setLink(side, other);
    return;
  }
}

bool PathCell::requestLink(const Line2D& side, const PathCell& caller) {
  const int opposite = edgeIndex(side.pointA, side.pointB);
  // edgeIndex() names the corner opposite the edge, and the side numbered one higher is the edge
  // itself: corners 0 and 1 give 3 - 0 - 1 = 2, hence side 0.
  if (opposite >= 0) setLink((opposite + 1) % 3, caller);
  return opposite >= 0;
}

int PathCell::setAndGetArrivalWall(int index) {
  const auto link = std::ranges::find(_links, index);
  if (link == _links.end()) return -1;

  m_ArrivalWall = static_cast<int>(link - _links.begin());
  return m_ArrivalWall;
}

std::string PathCell::getLinkText() const {
  return fmt::format(",{},{},{}", _links[0], _links[1], _links[2]);
}

std::string PathCell::toString() const {
  return fmt::format("Cell({},link={})", IdAndCorners(), getLinkText());
}

void NavigationData::addNavCell(std::string_view text, NavPoint offset, double scale) {
  std::vector<NavPoint> corners = ReadPoints(text, offset, scale);
  if (corners.size() < 3) return;

  corners.resize(3);
  // The extent starts at a million each way and only widens: an x of 5 changes nothing, 2000000
  // becomes the new maximum.
  for (const NavPoint corner : corners) {
    _min = {std::min(_min.x, corner.x), std::min(_min.y, corner.y)};
    _max = {std::max(_max.x, corner.x), std::max(_max.y, corner.y)};
  }
  addNavCell(MakeRef<EdgePoint>(corners[0]), MakeRef<EdgePoint>(corners[1]), MakeRef<EdgePoint>(corners[2]));
}

void NavigationData::AddWall(int wallType, std::string_view text) {
  addWall(kDefaultWallShape, wallType, kDefaultWallPass, text, {}, 1);
}

void NavigationData::addWall(int shape, int wallType, int pass, std::string_view text, NavPoint offset, double scale) {
  std::vector<NavPoint> corners = ReadPoints(text, offset, scale);
  if (!corners.empty()) _walls.emplace_back(std::move(corners), shape, wallType, pass);
}

void NavigationData::genarate() {
  // All cells must exist before the linking below, which compares every pair.
  for (const Ref<Triangle>& triangle : _triangles) _cells.push_back(MakeRef<PathCell>(*triangle, cellCount()));
  for (const Ref<PathCell>& cell : _cells) {
    for (const Ref<PathCell>& other : _cells) {
      if (cell != other) cell->checkAndLink(*other);
    }
  }
}

Ref<PathCell> NavigationData::findClosestCell(NavPoint& point, bool alterSource, bool accurate) const {
  Ref<PathCell> closest;
  double best = 0;
  for (const Ref<PathCell>& cell : _cells) {
    const double nearness = cell->isPointIn(point);
    if (nearness >= NavConstants::LOW_DISTANCE_EPSILON) return cell;
    // Nearness is negative outside, so a larger value is nearer. The first cell is taken without
    // comparing, as no negative value beats the initial 0.
    if (accurate || (closest && nearness <= best)) continue;

    closest = cell;
    best = nearness;
  }
  if (closest && alterSource) point = closest->closestPoint(point);
  return closest;
}

bool NavigationData::isSafePoint(NavPoint point) const {
  return static_cast<bool>(findClosestCell(point, /*alterSource=*/false, /*accurate=*/true));
}

std::optional<NavPoint> NavigationData::intersectTest(NavPoint p1, NavPoint p2) const {
  std::optional<NavPoint> nearest;
  // Sides shared by two cells count too, so the result need not lie on the mesh's outer edge.
  for (const Ref<PathCell>& cell : _cells) NavUtils::KeepNearest(nearest, cell->intersectTest({p1, p2}), p1);
  return nearest;
}

std::vector<const NavPolygon*> NavigationData::getWalls(IntersectBarrier barrier) const {
  std::vector<const NavPolygon*> walls;
  if (barrier < IntersectBarrier::LOW_WALL || barrier > IntersectBarrier::TRAP) return walls;

  // The pointers lead into _walls and become invalid when walls are added or cleared.
  for (const NavPolygon& wall : _walls) {
    if (wall.getType() == static_cast<int>(barrier) + 1) walls.push_back(&wall);
  }
  return walls;
}

}  // namespace Tessel::AI
