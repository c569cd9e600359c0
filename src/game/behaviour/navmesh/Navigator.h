#pragma once

#include <span>

#include "game/behaviour/navmesh/NavigationData.h"

namespace Tessel::AI {

// Finds ways through a navigation mesh, and tests lines against its walls up to a barrier level. Paths ignore walls.
class Navigator {
 public:
  void BindNavigationData(Ref<NavigationData> data) { _navigationData = std::move(data); }

  // The corner points of the way, each moved `wayoffset` into the mesh. Unless `accurate`, ends outside the mesh are
  // moved onto it.
  std::optional<std::vector<NavPoint>> findPath(NavPoint start, NavPoint end, double wayoffset, bool accurate);

  // The highest level that the line crosses.
  IntersectBarrier detectIntersect(const Line2D& line, IntersectBarrier wallfilter) const;
  // False, with nothing written, unless there are lines and as many results.
  bool detectIntersectes(std::span<const Line2D> lines, std::span<IntersectBarrier> results,
                         IntersectBarrier wallfilter) const;
  // The crossing nearest to the line's start.
  std::optional<NavPoint> intersectWallTest(const Line2D& line, IntersectBarrier wallfilter) const;

  bool isSafePoint(NavPoint point) const { return _navigationData->isSafePoint(point); }
  NavPoint getSafePoint(NavPoint point) const;

 private:
  // Searches backwards, so that the parents lead from the start to the end.
  bool buildPath(const PathCell& startCell, PathCell& endCell);
  void Reach(PathCell& from, int side, std::vector<Ref<PathCell>>& openList) const;

  // Cells marked with an earlier one count as not reached.
  static inline int pathSessionId = 0;

  Ref<NavigationData> _navigationData;
};

}  // namespace Tessel::AI
