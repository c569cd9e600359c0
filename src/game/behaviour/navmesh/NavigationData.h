#pragma once

#include <string_view>

#include "game/behaviour/navmesh/NavPolygon.h"
#include "game/behaviour/navmesh/Triangle.h"

namespace Tessel::AI {

enum class IntersectBarrier { NONE = -1, LOW_WALL, MID_WALL, HIGH_WALL, TRAP };

// A triangle that is linked to the cells across its sides, and remembers how the last search reached it.
class PathCell : public Triangle {
 public:
  PathCell(const Triangle& triangle, int index);

  int getIndex() const { return _index; }
  // A cell's index, or -1.
  int getLink(int side) const { return _links.at(side); }
  void checkAndLink(PathCell& other);
  // The side that leads to that cell, or -1.
  int setAndGetArrivalWall(int index);
  // From the middle of a side to that of the next.
  double WallDistance(int side) const {
    return (getSide(side).Middle() - getSide((side + 1) % 3).Middle()).getLength();
  }
  std::string toString() const override;

  int sessionId = 0;
  double f = 0;
  bool isOpen = false;
  int m_ArrivalWall = 0;
  Handle<PathCell> parent;

 private:
  bool requestLink(const Line2D& side, const PathCell& caller);

  int _index;
  std::array<int, 3> _links{-1, -1, -1};
};

// One navigation mesh. Add its triangles and walls, call `genarate` once, then ask. Texts are "x1,y1,x2,y2,..."; a
// field that is no number counts as 0, and a text that is too short adds nothing.
class NavigationData : public Object {
 public:
  void AddNavTriangle(std::string_view text) { addNavCell(text, {}, 1); }
  void addNavCell(std::string_view text, NavPoint offset, double scale);
  void addNavCell(Ref<Triangle> triangle) { _triangles.push_back(std::move(triangle)); }
  // Wall types 1 to 4 are the barrier levels from LOW_WALL up.
  void AddWall(int wallType, std::string_view text);
  void addWall(int shape, int wallType, int pass, std::string_view text, NavPoint offset, double scale);
  // Throws at a triangle whose corners do not run counter-clockwise.
  void genarate();
  void clear() { *this = {}; }

  int cellCount() const { return static_cast<int>(_cells.size()); }
  Ref<PathCell> getCell(int index) const { return _cells.at(index); }
  // Unless `accurate`, a point outside gives the nearest cell, and with `alterSource` is moved onto it.
  Ref<PathCell> findClosestCell(NavPoint& point, bool alterSource, bool accurate) const;
  bool isSafePoint(NavPoint point) const;
  std::optional<NavPoint> intersectTest(NavPoint p1, NavPoint p2) const;
  std::vector<const NavPolygon*> getWalls(IntersectBarrier barrier) const;

  NavPoint BoundsMin() const { return _min; }
  NavPoint BoundsMax() const { return _max; }

 private:
  static constexpr double kLeastExtent = 1e6;

  std::vector<Ref<Triangle>> _triangles;
  std::vector<Ref<PathCell>> _cells;
  std::vector<NavPolygon> _walls;
  NavPoint _min{-kLeastExtent, -kLeastExtent};
  NavPoint _max{kLeastExtent, kLeastExtent};
};

}  // namespace Tessel::AI
