/*
 * Tests the static index that joins building, decoration and resource rows with the drawn map
 * objects they refer to. The fixture loads the tables, clears the index and fills it again, and
 * the tests then query it by id, type and orientation or add further records. The index is global,
 * so without the clearing, records from one test would turn up in the next. Data errors are
 * expected in the log, not as failures.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "game/staticdata/MapObjectEx.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "tests/game/support/TestTables.h"
#include "tests/support/common/LogRecorder.h"

namespace Tessel {
namespace {

using testing::ElementsAre;

// The path is built from the id, so a test can tell from a joined result which record it came
// from.
Ref<MapObjectProperty> Record(int id, int rows, int columns, int group = 0, const std::string& sprite = "") {
  auto record = MakeRef<MapObjectProperty>();
  record->id = id;
  record->group = group;
  record->size_x = rows;
  record->size_y = columns;
  record->spriteName = sprite;
  record->res_path = Format("objects/{0}", id);
  return record;
}

class MapObjectIndex : public testing::Test {
 protected:
  MapObjectIndex() {
    support::LoadTables({
        {"MapBuilding",
         "id,baseID,funcType,occupyGrid,isGround,terrainType\n1,11;12;11,6,1,1,2\n2,11,40\n3,11,10103\n4,,6"},
        {"MapBuildingAdd", "id,cycleTime\n2,300"},
        {"MapResource", "id,baseID,subType,occupyGrid\n1,13,7,2"},
        {"MapDecorate", "id,baseID,isBarrier\n1,12,1\n2,99"},
    });
    MapObjectEx::Clear();
    // Records go in first: setting up the resources changes the size of the record they refer to,
    // so it has to be there already.
    MapObjectEx::InitMapObjectProperty({Record(11, 3, 4), Record(12, 4, 3), Record(13, 1, 1)});
    MapObjectEx::InitMapBuilding();
    MapObjectEx::InitMapDecorate();
    MapObjectEx::InitMapResources();
  }

  // As a member it exists before the constructor's body runs, so messages from filling the index
  // are recorded too.
  support::LogRecorder log;
};

TEST_F(MapObjectIndex, ABuildingsOrientationPicksItsRecord) {
  // Building 1 lists the records 11;12;11, one per orientation, so 1 picks 12 and 3 is past the
  // end.
  EXPECT_EQ(MapObjectEx::GetMapObjByIdAndType(1, MSpriteType::Building, 1)->id, 12);
  EXPECT_FALSE(MapObjectEx::GetMapObjByBuildingId(1, 3));
  EXPECT_FALSE(MapObjectEx::GetMapObjByIdAndType(1, MSpriteType::Chest, 0));

  // Turning goes 0, 1, 2 and back to 0, by position in the list and not by record, as 11 appears
  // twice. Building 4 has no records, which gives -1.
  EXPECT_EQ(MapObjectEx::GetNextPropertyIndex_Normal(MapObjectEx::GetMapBuildingsById(1), 1), 2);
  EXPECT_EQ(MapObjectEx::GetNextPropertyIndex_Normal(MapObjectEx::GetMapBuildingsById(1), 2), 0);
  EXPECT_EQ(MapObjectEx::GetNextPropertyIndex_Normal(MapObjectEx::GetMapBuildingsById(4), 0), -1);
  EXPECT_EQ(MapObjectEx::GetMapBuildingsByFuncType(6).size(), 2u);
}

TEST_F(MapObjectIndex, WalkabilityJoinsRowAndRecord) {
  const WalkableSt machine = MapObjectEx::GetWalkableStByIdType(1, MSpriteType::Building, 1);
  // The size belongs to record 12, 4 rows by 3 columns, while the terrain and the flags come from
  // the building's row.
  EXPECT_EQ(machine.SizeX(), 4);
  EXPECT_EQ(machine.terrainType, 2);
  EXPECT_EQ(machine.Name, "objects/12");
  EXPECT_TRUE(machine.isBlock && machine.isGround);
  EXPECT_FALSE(machine.isStatic || machine.isBarrier || machine.isEffectByPrey || machine.isPrey || machine.isHide);

  const WalkableSt hunt = MapObjectEx::GetWalkableStByIdType(2, MSpriteType::Building, 0);
  EXPECT_TRUE(hunt.isPrey);
  EXPECT_EQ(hunt.radius, 44);
  // The type is 10103, which counts as 103 once its group is taken off.
  EXPECT_TRUE(MapObjectEx::GetWalkableStByIdType(3, MSpriteType::Building, 0).isHide);

  const WalkableSt fence = MapObjectEx::GetWalkableStByIdType(1, MSpriteType::MapDec, 0);
  EXPECT_TRUE(fence.isBarrier && fence.isEffectByPrey && !fence.isStatic);
  // Record 99 does not exist; the answer is then an empty footprint, not an error.
  EXPECT_EQ(MapObjectEx::GetWalkableStByIdType(2, MSpriteType::MapDec, 0).SizeX(), 0);
}

TEST_F(MapObjectIndex, AOneCellResourceGrowsForEveryReader) {
  const WalkableSt weed = MapObjectEx::GetWalkableStByIdType(1, MSpriteType::MapRes, 0);
  EXPECT_EQ(weed.SizeY(), 2);
  EXPECT_TRUE(weed.isStatic && !weed.isBlock);
  // The shared record itself was enlarged, so a lookup by record id agrees with the walkability
  // above.
  EXPECT_EQ(MapObjectEx::GetMapObjById(13)->size_x, 2);
}

TEST_F(MapObjectIndex, CloudsAreDrawnFromTheFootprintsSizeClass) {
  const int cloud = MapObjectEx::CloudGroup;
  MapObjectEx::InitMapObjectProperty({Record(21, 3, 2, cloud), Record(22, 7, 1, cloud), Record(23, 4, 4, cloud)});

  std::set<int> drawn;
  // The cloud is drawn at random among those of a fitting class. For two equally likely
  // candidates, 64 draws practically never miss one, and the set removes repeats and the order.
  for (int i = 0; i < 64; ++i) drawn.insert(MapObjectEx::GetCloudIdByObjectSize(3, 3));
  EXPECT_THAT(drawn, ElementsAre(22, 23));
  EXPECT_EQ(MapObjectEx::GetCloudIdByObjectSize(1, 1), 21);
  // No cloud is in the class of so large a footprint, and 0 says so.
  EXPECT_EQ(MapObjectEx::GetCloudIdByObjectSize(4, 5), 0);
}

TEST_F(MapObjectIndex, ADuplicateRecordIsLoggedAndStillListed) {
  const Ref<MapObjectProperty> duplicate = Record(11, 1, 1, MapObjectEx::TerrainGroup, "grass");
  MapObjectEx::InitMapObjectProperty({duplicate, Record(31, 1, 1, MapObjectEx::TerrainGroup)});

  EXPECT_EQ(log.Take("数据重复"), 1);
  // The lookup by id keeps the first record, 3 rows high. The terrain list still takes the
  // duplicate, but leaves out record 31, which has no sprite name.
  EXPECT_EQ(MapObjectEx::GetMapObjById(11)->size_x, 3);
  EXPECT_THAT(MapObjectEx::GetAllTerrainPropertys(), ElementsAre(duplicate));
}

TEST_F(MapObjectIndex, AnEmptySheetIsLoggedAndEmptiesItsIndex) {
  support::LoadTables({});
  // Running the setup again on an empty sheet must discard the old rows; if it only added to them,
  // resource 1 would still be found.
  MapObjectEx::InitMapResources();

  EXPECT_EQ(log.Take("MapResource"), 2);
  EXPECT_FALSE(MapObjectEx::GetMapResourceById(1));
  EXPECT_TRUE(MapObjectEx::GetMapResBySubType(7).empty());
}

}  // namespace
}  // namespace Tessel
