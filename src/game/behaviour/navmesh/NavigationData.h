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
  void setIndex(int index) { _index = index; }

  // A cell's index, or -1.
  int getLink(int side) const { return _links.at(side); }
  void setLink(int side, const PathCell& cell) { _links.at(side) = cell._index; }
  const std::array<int, 3>& getLinks() const { return _links; }
  void setLinks(const std::array<int, 3>& links) { _links = links; }
  std::string getLinkText() const;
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

// A navigation mesh, as its search and its builder see it.
class INavigationData : public Object {
 public:
  virtual int cellCount() const = 0;
  virtual Ref<PathCell> getCell(int index) const = 0;
  // Unless `accurate`, a point outside gives the nearest cell, and with `alterSource` is moved onto it.
  virtual Ref<PathCell> findClosestCell(NavPoint& point, bool alterSource, bool accurate) const = 0;
  virtual std::vector<const NavPolygon*> getWalls(IntersectBarrier barrier) const = 0;
  virtual bool isSafePoint(NavPoint point) const = 0;
  virtual std::optional<NavPoint> intersectTest(NavPoint p1, NavPoint p2) const = 0;

  virtual void AddNavTriangle(std::string_view text) = 0;
  // Wall types 1 to 4 are the barrier levels from LOW_WALL up.
  virtual void AddWall(int wallType, std::string_view text) = 0;
  // Throws at a triangle whose corners do not run counter-clockwise.
  virtual void genarate() = 0;
  virtual void Dispose() = 0;
};

// One navigation mesh. Add its triangles and walls, call `genarate` once, then ask. Texts are "x1,y1,x2,y2,..."; a
// field that is no number counts as 0, and a text that is too short adds nothing.
class NavigationData : public INavigationData {
 public:
  void AddNavTriangle(std::string_view text) override { addNavCell(text, {}, 1); }
  void addNavCell(std::string_view text, NavPoint offset, double scale);
  void addNavCell(const Ref<EdgePoint>& p1, const Ref<EdgePoint>& p2, const Ref<EdgePoint>& p3) {
    addNavCell(MakeRef<Triangle>(p1, p2, p3));
  }
  void addNavCell(Ref<Triangle> triangle) { _triangles.push_back(std::move(triangle)); }
  void AddWall(int wallType, std::string_view text) override;
  void addWall(int shape, int wallType, int pass, std::string_view text, NavPoint offset, double scale);
  void genarate() override;
  void clear() { *this = {}; }
  void Dispose() override { clear(); }

  int cellCount() const override { return static_cast<int>(_cells.size()); }
  Ref<PathCell> getCell(int index) const override { return _cells.at(index); }
  Ref<PathCell> findClosestCell(NavPoint& point, bool alterSource, bool accurate) const override;
  bool isSafePoint(NavPoint point) const override;
  std::optional<NavPoint> intersectTest(NavPoint p1, NavPoint p2) const override;
  std::vector<const NavPolygon*> getWalls(IntersectBarrier barrier) const override;

  double getXMin() const { return _min.x; }
  double getXMax() const { return _max.x; }
  double getYMin() const { return _min.y; }
  double getYMax() const { return _max.y; }

 private:
  static constexpr double kLeastExtent = 1e6;

  std::vector<Ref<Triangle>> _triangles;
  std::vector<Ref<PathCell>> _cells;
  std::vector<NavPolygon> _walls;
  NavPoint _min{-kLeastExtent, -kLeastExtent};
  NavPoint _max{kLeastExtent, kLeastExtent};
};

}  // namespace Tessel::AI
