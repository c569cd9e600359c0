/*
 * Tests the logic grid: finding a cell from a point, counting marks per cell and per block, and
 * flooding access through the map. Bare MGridInfo objects show the counting by itself; the fixture
 * tests place, move and remove sprites and read the resulting navigation, placement and access
 * tags. What a sprite adds to the grid must be taken back exactly when it leaves, or cells stay
 * blocked with nothing on them.
 */
#include <gmock/gmock.h>

#include "game/map/model/MMapConst.h"
#include "tests/game/support/MapFixture.h"

namespace Tessel {
namespace {

using MapGrid = MapFixture;

TEST(GridIndex, FindsTheCellUnderAPoint) {
  constexpr auto kDiamond = MViewMode::Isometric;
  constexpr auto kSquare = MViewMode::Standard;
  const struct {
    MViewMode mode;
    Vec2 point;
    // In the diamond view (32, 96) is 1 step across and 6 down: row (6 - 1) / 2 rounds down to 2,
    // column (6 + 1) / 2 to 3. Rounding down rather than toward zero is what gives -1 just outside
    // the origin. In the square view a point on a row's edge belongs to the row before, so y = 32
    // gives 32 / 16 - 1 = 1.
    GridIndex cell;
  } cases[] = {{kDiamond, {0, 0}, {0, 0}},  {kDiamond, {32, 96}, {2, 3}}, {kDiamond, {-1, 0}, {0, -1}},
               {kDiamond, {1, 0}, {-1, 0}}, {kSquare, {0, 0}, {-1, 0}},   {kSquare, {-32, 32}, {1, -1}}};

  for (const auto& [mode, point, cell] : cases) {
    EXPECT_EQ(GridIndex::calcGridIndex(point.x, point.y, mode, 32, 16).ToString(), cell.ToString());
  }
}

TEST(MapGridMarks, AStaticBuildingAcrossFourBlocksIsUndoneExactly) {
  MGridInfo grid(nullptr);
  // Blocks are four cells a side and a part counts as a whole one, so 9 rows need 3 blocks. Cells
  // come into being only when something marks them.
  grid.init(9, 8);
  ASSERT_EQ(grid.BlockRowCount(), 3);
  ASSERT_EQ(grid.BlockColCount(), 2);
  EXPECT_FALSE(grid.getCell(0, 0));

  // Adding and removing take the same arguments, and one call site keeps them identical; a removal
  // with other values would not undo the addition.
  const auto post = [&](bool append) {
    constexpr uint8_t kBlocks = 1;
    const auto change = append ? &MGridInfo::appendCellPassTag : &MGridInfo::removeCellPassTag;
    (grid.*change)(3, 3, 2, 2, kBlocks, /*stamp=*/10002, /*fullblock=*/true, /*isstatictag=*/true, /*isground=*/false);
  };
  post(true);
  for (const auto [row, col] : {GridIndex{3, 3}, {3, 4}, {4, 3}, {4, 4}}) {
    const Ref<MGridCell> cell = grid.getCell(row, col);
    ASSERT_TRUE(cell);
    // The object is counted once, at its anchor, while the pass marks go onto the four cells, here
    // one in each of four blocks.
    EXPECT_EQ(cell->ObjectTag(), row == 3 && col == 3 ? 1 : 0);
    EXPECT_EQ(cell->LocalPassStamp() + cell->NavCostTag() + cell->LocalPassTag() + cell->LocalStaticPassTag(), 4);
    EXPECT_EQ(grid.getBlock(row / 4, col / 4)->LocalStaticPassTag(), 1);
    EXPECT_EQ(grid.getBlock(row / 4, col / 4)->ObjectTag(), row == 3 && col == 3 ? 1 : 0);
  }

  post(false);
  // A second removal must leave the counts at zero and not carry them below it.
  post(false);
  for (const auto [row, col] : {GridIndex{3, 3}, {3, 4}, {4, 3}, {4, 4}}) {
    const Ref<MGridCell> cell = grid.getCell(row, col);
    EXPECT_EQ(cell->ObjectTag() + cell->LocalPassStamp() + cell->NavCostTag() + cell->LocalPassTag(), 0);
    EXPECT_EQ(grid.getBlock(row / 4, col / 4)->LocalStaticPassTag() + grid.getBlock(row / 4, col / 4)->ObjectTag(), 0);
  }
  // Removing where nothing was marked must not create the cell.
  grid.removeCellPassTag(6, 6, 2, 2, 1, 0, true, true, false);
  EXPECT_FALSE(grid.getCell(6, 6));

  // A second init drops the old cells, and a size of 0 is raised to 1. Where there is no cell,
  // access reads as the obstacle step count.
  grid.init(0, 5);
  EXPECT_EQ(grid.RowCount(), 1);
  EXPECT_EQ(grid.BlockColCount(), 2);
  EXPECT_FALSE(grid.getCell(3, 3));
  EXPECT_EQ(grid.getAccessTag(3, 3), MMapConst::OB_ACCESS_STEP_COUNT);
}

TEST_F(MapGrid, AnOffsetCarriesOverIntoTheNeighbouringCell) {
  Vec2 rest;
  // One row back and one column on is a move of 64 across and 0 down, so 40 - 64 = -24 and 16
  // remain.
  EXPECT_EQ(map->getNearestGridIndex(0, 0, 40, 16, rest), (GridIndex{-1, 1}));
  EXPECT_EQ(rest, Vec2(-24, 16));
}

TEST_F(MapGrid, TakesItsSizeFromTheLayerAndLimitsTheCamera) {
  AddLayer(MLayerType::Terrain, 20, 30, /*scale=*/2);

  EXPECT_EQ(grid->BlockRowCount(), 10);
  // The layer's scale gives 40 by 60 logic cells. The left edge is 40 × 0.32 = 12.8, the right 60
  // × 0.32 = 19.2, and the height (40 + 60) × 0.16 = 16.
  EXPECT_LT(glm::distance(MapCommon::GetViewData(), Vec4(-12.8f, 19.2f, 0, 16)), 0.001f);
}

TEST_F(MapGrid, ResourcesBlockTheirAnchorAndBuildingsTheirWholeFootprint) {
  MakeMeadow(12, 12);
  const auto rock = Put(kRock, 5, 1);
  const auto barn = Put(kBarn, 1, 5);

  // A blocked cell reads 256 plus its terrain tag. The rock blocks walking at its anchor only, but
  // building is prevented on its other cells too.
  EXPECT_EQ(grid->getNavTag(5, 1), 256 + kGrass);
  EXPECT_EQ(grid->getNavTag(6, 2), kGrass);
  EXPECT_EQ(grid->getPlaceTag(6, 2), 1);
  EXPECT_EQ(grid->getNavTag(2, 6), 256 + kGrass);

  objects->removeSprite(rock.Get());
  // A move has to clear the old footprint, mark the new one and re-key the sprite's position; the
  // checks below look at the three in turn.
  MapHelper::SwapSprite(barn.Get(), 9, 9);
  for (const auto [row, col] : {GridIndex{5, 1}, {6, 2}, {2, 6}}) {
    EXPECT_EQ(grid->getNavTag(row, col), kGrass);
    EXPECT_EQ(grid->getPlaceTag(row, col), 0);
  }
  EXPECT_EQ(grid->getAccessTag(10, 10), 1);
  EXPECT_EQ(objects->getSpriteInfo(9, 9), barn);
  EXPECT_FALSE(objects->getSpriteInfo(1, 5));
}

TEST_F(MapGrid, TheEntranceStaysOccupiedHoweverOftenAccessIsRefreshed) {
  MakeMeadow(8, 8);
  for (int refresh = 0; refresh < 300; ++refresh) {
    map->refreshAccessible();
    // The entrance keeps exactly one mark, so a refresh must not add another on top of the last.
    ASSERT_EQ(grid->getPlaceTag(3, 3), 1);
  }
  EXPECT_EQ(grid->getPlaceTag(3, 4), 0);
}

TEST_F(MapGrid, AMoveDuringAnImportLeavesTheFloodToItsEnd) {
  MakeMeadow(4, 16);
  const auto hen = Put(kHen, 0, 0);

  map->beginImportingData();
  Put(kRock, 1, 5);
  MapHelper::SwapSprite(hen.Get(), 1, 1);
  // The move alone would flood the grid again; during an import this waits, so the rock does not
  // show yet.
  EXPECT_EQ(grid->getAccessTag(0, 15), 0);

  map->endImportingData();
  // Column 15 lies in block 3, the third one counting from the rock's block.
  EXPECT_EQ(grid->getAccessTag(0, 15), 3);
}

TEST_F(MapGrid, AHuntingLodgeBlocksResourcesStrictlyInsideItsRadius) {
  MakeMeadow(12, 12);
  const auto near = Put(kRock, 6, 6);
  const auto onTheRim = Put(kRock, 5, 3);
  int marks = 0;
  grid->bindBlockChangedNotify(nullptr, MBeBlockChangedNotify([&](int row, int col, MGridCell& cell) {
                                 ++marks;
                                 objects->updateBeBlockView(row, col, cell);
                               }));

  const auto lodge = Put(kHuntingLodge, 5, 5);
  // Squared distance below 4 leaves the lodge's own cell and its eight neighbours. The rock two
  // columns away lies exactly on the rim and is not counted.
  EXPECT_EQ(marks, 9);
  EXPECT_TRUE(near->BeBlock());
  EXPECT_FALSE(onTheRim->BeBlock());

  objects->removeSprite(lodge.Get());
  EXPECT_FALSE(near->BeBlock());
}

TEST_F(MapGrid, ANearbyCellIsFreeAndWithinTheLimits) {
  MakeMeadow(20, 20);
  Put(kBarn, 11, 11);
  Put(kWater, 8, 9);

  GridIndex found;
  // The choice is random, so many attempts are needed to show that the barn and the water, both in
  // range, are never picked.
  for (int attempt = 0; attempt < 200; ++attempt) {
    ASSERT_TRUE(map->FindNearbyCell(10, 10, kGrass, 2, 4, found.Row, found.Col));
    EXPECT_THAT(GridIndex::Distance(found, {10, 10}), testing::AnyOf(2, 3, 4));
    EXPECT_EQ(grid->getNavTag(found.Row, found.Col), kGrass);
  }

  // With both limits at 0 no cell is found, and the result is set to the start instead of keeping
  // the last find.
  EXPECT_FALSE(map->FindNearbyCell(10, 10, kGrass, 0, 0, found.Row, found.Col));
  EXPECT_EQ(found, (GridIndex{10, 10}));
}

}  // namespace
}  // namespace Tessel
