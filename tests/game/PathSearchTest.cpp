/*
 * Searches for walks over a grass meadow with obstacles and compares the cells as text, both ends
 * included.
 */
#include "tests/game/support/MapFixture.h"

namespace Tessel {
namespace {

class PathSearch : public MapFixture {
 protected:
  PathSearch() {
    MakeMeadow(12, 48);
    // The search uses the grid bound here, so this must come before a walk.
    MapCommon::BindGridData(grid.Get());
  }

  // The walk as "row_col row_col ...", or "none".
  static std::string Walk(GridIndex from, GridIndex to, int limit = 40) {
    PathPos start;
    PathPos end;
    // initPos takes the column first, while GridIndex is written row first.
    start.initPos(from.Col, from.Row);
    start.TerrainType = kGrass;
    end.initPos(to.Col, to.Row);

    const auto path = MapCommon::PathFinding(start, end, limit);
    if (!path) return "none";

    std::vector<std::string> cells;
    for (const Vec2Int cell : *path) cells.push_back(GridIndex{cell.y, cell.x}.ToString());
    return Join(cells, " ");
  }
};

TEST_F(PathSearch, CrossesOpenGroundWithoutZigzag) {
  EXPECT_EQ(Walk({5, 5}, {5, 5}), "5_5");
  EXPECT_EQ(Walk({5, 5}, {7, 9}), "5_5 5_6 5_7 6_8 7_9");
  // Repeated to show that one search leaves nothing behind that changes the next.
  EXPECT_EQ(Walk({5, 5}, {7, 9}), "5_5 5_6 5_7 6_8 7_9");
}

TEST_F(PathSearch, SlipsDiagonallyBetweenObstaclesButNeverOntoOne) {
  Put(kWater, 5, 6);
  Put(kWater, 6, 5);

  EXPECT_EQ(Walk({5, 5}, {6, 6}), "5_5 6_6");
  EXPECT_EQ(Walk({5, 5}, {5, 6}), "none");
}

TEST_F(PathSearch, PassesUnderAnObjectOnlyWhenThereIsNoWayAround) {
  Put(kRock, 4, 6);
  EXPECT_EQ(Walk({5, 5}, {5, 8}), "5_5 6_6 6_7 5_8");

  for (int row = 6; row < 12; ++row) Put(kWater, row, 6);
  for (int row = 0; row < 4; ++row) Put(kWater, row, 6);
  // Water leaves only rows 4 and 5 of column 6 open, so the walk now enters 5,6, which the earlier
  // one went round.
  EXPECT_EQ(Walk({5, 5}, {5, 6}), "5_5 5_6");
}

TEST_F(PathSearch, GivesUpOnWalksBeyondTheLimit) {
  EXPECT_NE(Walk({5, 0}, {5, 39}), "none");
  EXPECT_EQ(Walk({5, 0}, {5, 40}), "none");
  // A limit of 0 means no limit, so 47 columns are fine.
  EXPECT_NE(Walk({5, 0}, {5, 47}, /*limit=*/0), "none");

  // The 39 columns just fit the limit of 40, and the detour round the barn exceeds it.
  Put(kBarn, 5, 20);
  EXPECT_EQ(Walk({5, 0}, {5, 39}), "none");
}

}  // namespace
}  // namespace Tessel
