// The search of the logic grid for a free cell near a point, by which creatures pick where to wander.

#include <algorithm>
#include <optional>

#include "engine/base/Random.h"
#include "game/map/model/grid/MGridInfo.h"

namespace Tessel {
namespace {

constexpr int kMaxRings = 1000;

// Splits one distance into rows and columns, so the point lies at that Manhattan distance from the
// source. With limits 2 and 6 and a share of 0.4, the distance is 2 + 2 = 4; rows 1, columns 3 and
// quadrant 2 then give one row less and three columns more.
GridIndex RandomPointAround(GridIndex source, int nearest, int farthest) {
  constexpr int kShares = 1000;
  const float share = static_cast<float>(Random::Shared().Next(kShares)) * 0.001f;
  const int distance = nearest + ToInt(share * static_cast<float>(farthest - nearest) + 0.5f);

  const int rows = distance >= 1 ? Random::Shared().Next(distance) : 0;
  const int cols = distance - rows;
  const int quadrant = Random::Shared().Next(4);
  return {source.Row + (quadrant < 2 ? rows : -rows), source.Col + (quadrant % 2 == 0 ? cols : -cols)};
}

// The first cell that `accept` takes on the square ring around a centre.
template <class Accept>
std::optional<GridIndex> FindOnRing(GridIndex centre, int ring, Accept accept) {
  // This loop takes the left and right sides with the corners, the next one the top and bottom
  // without them, so no cell is tested twice: ring 1 has 6 + 2 = 8 cells.
  for (int row = centre.Row - ring; row <= centre.Row + ring; ++row) {
    for (const int col : {centre.Col - ring, centre.Col + ring}) {
      if (accept(GridIndex{row, col})) return GridIndex{row, col};
    }
  }
  for (int col = centre.Col - ring + 1; col < centre.Col + ring; ++col) {
    for (const int row : {centre.Row - ring, centre.Row + ring}) {
      if (accept(GridIndex{row, col})) return GridIndex{row, col};
    }
  }
  return std::nullopt;
}

}  // namespace

bool MGridInfo::FindNearbyCell(int srcrow, int srccol, uint8_t terraintype, int mindist, int maxdist, int& targetrow,
                               int& targetcol) const {
  targetrow = srcrow;
  targetcol = srccol;

  const GridIndex source{srcrow, srccol};
  const int nearest = std::max(0, mindist);
  // A maximum below the minimum is raised to it: limits 3 and 1 mean exactly 3.
  const int farthest = std::max(maxdist, nearest);
  const GridIndex start = RandomPointAround(source, nearest, farthest);

  bool ringWasInRange = true;
  for (int ring = 1; ring <= kMaxRings && ringWasInRange; ++ring) {
    ringWasInRange = false;
    const auto found = FindOnRing(start, ring, [&](GridIndex at) {
      const int distance = GridIndex::Distance(at, source);
      if (distance < nearest || distance > farthest) return false;

      // Set before the cell is looked up, so a ring whose cells are taken or outside the grid
      // still lets the search go on. It ends after the first ring with no cell at an allowed
      // distance.
      ringWasInRange = true;
      const MGridCell* cell = _cells.Find(at.Row, at.Col);
      // A cell on which nothing was ever posted does not exist and is passed over. The access tag
      // is as recent as the last refreshAccessible.
      return cell && cell->LocalTerrainTag() == terraintype && cell->AccessTag() == 0;
    });
    if (!found) continue;

    targetrow = found->Row;
    targetcol = found->Col;
    return true;
  }
  return false;
}

}  // namespace Tessel
