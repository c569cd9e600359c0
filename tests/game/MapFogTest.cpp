/*
 * Covers fog that depends on how far a block lies behind an obstacle. The fixture builds a
 * corridor, starts the fog and routes the grid's block changes into updateCloudView, so removing a
 * rock is enough to make the fog recede. Objects and function points then react to the new fog,
 * some at once and some only when the view or the next frame calls back.
 */
#include <gmock/gmock.h>

#include "engine/base/Clock.h"
#include "game/map/model/fog/MCloudInfo.h"
#include "game/map/model/fog/MLayerCloud.h"
#include "game/map/model/points/MFuncPoint.h"
#include "tests/game/support/MapFixture.h"

namespace Tessel {
namespace {

using enum FogGridType;
using testing::ElementsAre;

// A corridor of blocks along the columns, closed by a rock in the second block and another in the third.
class MapFog : public MapFixture {
 protected:
  // Four rows by 24 columns make one row of six blocks, four cells a side; the rocks at columns 5
  // and 9 fall into blocks 1 and 2. The notification is bound after initCloudInfo, so placing the
  // rocks does not reach a fog that has no data yet.
  MapFog() {
    Clock::UseSteps(/*frameSeconds=*/0.1, /*unixSeconds=*/0);
    MakeMeadow(4, 24);
    firstRock = Put(kRock, 1, 5);
    Put(kRock, 1, 9);

    MapCommon::CloudActive = true;
    fog->initCloudInfo();
    grid->bindBlockChangedNotify(
        MBlockChangedNotify([&](MGridBlock& block) { fog->updateCloudView(block.RowIndex(), block.ColIndex()); }),
        nullptr);
  }

  std::vector<FogGridType> Corridor() const {
    std::vector<FogGridType> types;
    types.reserve(5);
    // GetFogGridType counts in blocks, whereas IsFogAtPoint and GetFogGridData take cells: cell
    // column 8 is block 2.
    for (int col = 0; col < 5; ++col) types.push_back(fog->GetFogGridType(0, col));
    return types;
  }

  Ref<MLayerCloud> fog = MakeRef<MLayerCloud>(map.Get());
  Ref<MSpriteInfo> firstRock;
};

TEST_F(MapFog, ThickensBehindAnObstacleAndRecedesWhenItIsCleared) {
  EXPECT_THAT(Corridor(), ElementsAre(None, Opened, Half, Full_Edge, Full_Edge));
  EXPECT_TRUE(MapCommon::IsFogAtPoint(0, 8));

  // With the rock in block 1 gone, the one in block 2 becomes the first obstacle and the whole
  // sequence shifts by one block.
  objects->removeSprite(firstRock.Get());
  EXPECT_THAT(Corridor(), ElementsAre(None, None, Opened, Half, Full_Edge));
  EXPECT_FALSE(MapCommon::IsFogAtPoint(0, 8));
}

TEST_F(MapFog, HidesObjectsUntilItsViewHasShownTheChange) {
  const auto dim = Put(kHen, 0, 8);
  const auto hidden = Put(kHen, 0, 12);
  fog->UpdateAllObjectsUnderCloud();
  EXPECT_EQ(dim->getRenderAlpha(), 0.3f);
  EXPECT_EQ(hidden->getRenderAlpha(), 0);

  objects->removeSprite(firstRock.Get());
  EXPECT_EQ(hidden->getRenderAlpha(), 0);
  // The block is already half fogged, but its object stays hidden until this call reports that the
  // view has caught up.
  fog->GetFogGridData(0, 12)->OnInVisibleCame();
  EXPECT_EQ(hidden->getRenderAlpha(), 0.3f);

  MapCommon::CloudActive = false;
  fog->UpdateAllObjectsUnderCloud();
  EXPECT_EQ(hidden->getRenderAlpha(), 1);
}

TEST_F(MapFog, AnOpeningUnlocksTheTriggersBeneathItOnce) {
  // Removing the rock opens block 2, columns 8 to 11. Point 1 lies in it; point 2, one column
  // further, is still under half fog, and point 3 is no trigger.
  map->addFuncPoint(3, 11, MFuncType::FuncTrigger)->SetPointId(1);
  map->addFuncPoint(3, 12, MFuncType::FuncTrigger)->SetPointId(2);
  map->addFuncPoint(3, 10, MFuncType::Story)->SetPointId(3);
  std::vector<int> unlocked;
  fog->RegUnlockPointFunc(
      MLayerCloud::MFuncPointUnLockNotify([&](MFuncPoint& point) { unlocked.push_back(point.PointId()); }));

  objects->removeSprite(firstRock.Get());
  // The second frame shows that an unlocked point is not announced again.
  for (int frame = 0; frame < 2; ++frame) {
    Clock::Skip(1);
    fog->onFrame(0, 0);
  }
  EXPECT_THAT(unlocked, ElementsAre(1));
}

TEST_F(MapFog, ThereIsNoneOverOtherTerrainOrBeyondTheGrid) {
  // One water cell is enough to free its whole block, columns 20 to 23. The fog was computed in
  // the constructor, so both the grid and the fog must be rebuilt.
  Put(kWater, 3, 23);
  map->refreshLogicGrid();
  fog->initCloudInfo();

  EXPECT_TRUE(MapCommon::IsFogAtPoint(0, 19));
  EXPECT_FALSE(fog->GetFogGridData(0, 20));
  EXPECT_FALSE(fog->IsFog(1, -3));
}

}  // namespace
}  // namespace Tessel
