#pragma once

#include <span>

#include "game/behaviour/navmesh/NavigationData.h"

namespace Tessel::AI {

// Finds ways through a navigation mesh, and tests lines against its walls up to a barrier level. Paths ignore walls.
class INavigator : public Object {
 public:
  // The corner points of the way, each moved `wayoffset` into the mesh. Unless `accurate`, ends outside the mesh are
  // moved onto it.
  virtual std::optional<std::vector<NavPoint>> findPath(NavPoint start, NavPoint end, double wayoffset,
                                                        bool accurate) = 0;

  // The highest level that the line crosses.
  virtual IntersectBarrier detectIntersect(const Line2D& line, IntersectBarrier wallfilter) const = 0;
  // False, with nothing written, unless there are lines and as many results.
  virtual bool detectIntersectes(std::span<const Line2D> lines, std::span<IntersectBarrier> results,
                                 IntersectBarrier wallfilter) const = 0;
  // The crossing nearest to the line's start.
  virtual std::optional<NavPoint> intersectWallTest(const Line2D& line, IntersectBarrier wallfilter) const = 0;

  virtual bool isSafePoint(NavPoint point) const = 0;
  virtual NavPoint getSafePoint(NavPoint point) const = 0;
};

class Navigator : public INavigator {
 public:
  void BindNavigationData(Ref<INavigationData> data) { _navigationData = std::move(data); }

  std::optional<std::vector<NavPoint>> findPath(NavPoint start, NavPoint end, double wayoffset, bool accurate) override;
  IntersectBarrier detectIntersect(const Line2D& line, IntersectBarrier wallfilter) const override;
  bool detectIntersectes(std::span<const Line2D> lines, std::span<IntersectBarrier> results,
                         IntersectBarrier wallfilter) const override;
  std::optional<NavPoint> intersectWallTest(const Line2D& line, IntersectBarrier wallfilter) const override;
  bool isSafePoint(NavPoint point) const override { return _navigationData->isSafePoint(point); }
  NavPoint getSafePoint(NavPoint point) const override;

 private:
  // Searches backwards, so that the parents lead from the start to the end.
  bool buildPath(const PathCell& startCell, PathCell& endCell);
  void Reach(PathCell& from, int side, std::vector<Ref<PathCell>>& openList) const;

  // Cells marked with an earlier one count as not reached.
  static inline int pathSessionId = 0;

  Ref<INavigationData> _navigationData;
};

}  // namespace Tessel::AI
