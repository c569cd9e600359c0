/*
 * Tests the items standing on a map without starting a scene, apart from the last test. Saved
 * records are read and written back, the function type of a building row picks its record and its
 * behaviour, and several static rules are checked as plain calculations. The tables are loaded
 * anew in the tests that use rows, because the factories look the row up by id. Searches and looks
 * are driven through small stand-alone objects.
 */
#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonParser.h"
#include "game/mapitems/boxes/BoxKinds.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/mapitems/buildings/MapItemFeeder.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/mapitems/data/MapItemDataBase.h"
#include "game/mapitems/data/MapItemDataExchange.h"
#include "game/mapitems/events/MapItemBaseEvent.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/mapitems/factories/MapItemDataFactory.h"
#include "game/mapitems/nodes/ObjAniNode.h"
#include "game/mapitems/placement/FreeSpotSearch.h"
#include "tests/game/support/TestTables.h"
#include "tests/support/common/LogRecorder.h"

namespace Tessel {
namespace {

// DoExporting writes members only, so the surrounding object has to be opened and closed here.
std::string Export(const MapItemDataBase& record, bool asRemoved = false) {
  JsonExporter writer;
  writer.BeginObject();
  record.DoExporting(writer, asRemoved);
  writer.EndObject();
  return writer.ToJson();
}

TEST(MapItemRecords, EveryKindWritesBackWhatItRead) {
  support::LoadTables(
      {{"MapBuilding", "id,funcType,unlockMes\n1,1,\n2,14,\n3,10006,\n4,8,5;5\n5,15,\n6,17,\n7,26,\n8,103,\n9,9,"}});
  // Entry id - 1 belongs to building row id, whose funcType decides which members its record
  // knows. The order inside an entry matters, since the result is compared as text. Stamps such as
  // 5000000000 do not fit into 32 bits and would come back changed from an int.
  const std::string kindMembers[] = {
      R"(,"ns":5000000000,"cr":7,"ri":2,"ccid":3,"edsp":5000000001)",
      R"(,"ns":1,"cr":7,"pdc":1)",
      R"(,"ns":1,"cr":7,"usc":2,"pdl":[5,7],"rpl":[9])",
      R"(,"ns":1,"cr":7,"ldx":1,"lpro":2,"bds":[{"i":0,"s":1,"cp":2,"cs":3},{"i":1,"s":4,"cp":5,"cs":6}])",
      R"(,"pdl":[{"t":1,"i":50,"c":2}])",
      R"(,"nsbs":"b_work")",
      R"(,"hg":1)",
      R"(,"x":2)",
      R"(,"ag":90.00)",
  };
  for (int id = 1; id <= Count(kindMembers); ++id) {
    const std::string saved =
        R"({"i":)" + ToText(id) +
        R"(,"u":12,"s":41,"oc":3,"or":4,"d":5,"st":"a\"b","na":1,"c":6,"r":7,"sv":1,"im":1,"nv":0,)" +
        R"("nbs":"b_idle")" + kindMembers[id - 1] + "}";
    const Ref<MapItemDataBase> record = MapItemDataFactory::CreateMapItemData(MSpriteType::Building, id);
    record->ImportFromJson(*JsonParser(saved).Decode());
    EXPECT_EQ(Export(*record), saved);
    // A removed item saves nothing but the mark s = -1, whatever it held before.
    EXPECT_EQ(Export(*record, /*asRemoved=*/true), R"({"s":-1})");
  }
}

// A save may hold more slots than the machine's row now gives.
TEST(MapItemRecords, AnExchangeSlotOutsideTheRowIsToldAndLeftAlone) {
  support::LoadTables({{"MapBuilding", "id,funcType,unlockMes\n4,8,5;5"}});
  support::LogRecorder log;
  MapItemDataExchange record(4);
  // The row's 5;5 gives two slots, so the third saved entry has no place and is logged once.
  record.ImportFromJson(*JsonParser(R"({"i":4,"bds":[{"cp":2,"cs":3},{"cp":5},{"cp":9}]})").Decode());
  EXPECT_EQ(log.Take("4索引不存在：2"), 1);

  record.SetCurrentProgress(1, 7);
  // Both neighbours of the valid range are tried. Three setters and five getters make eight calls
  // per index, and each of them must log once, return 0 or null, and leave the real slots alone.
  for (const int outside : {-1, 2}) {
    record.SetCurrentProgress(outside, 8);
    record.SetSlotState(outside, 1);
    record.SetCompleteStamp(outside, 9);
    EXPECT_FALSE(record.GetData(outside));
    EXPECT_EQ(record.GetCurrentProgress(outside), 0);
    EXPECT_EQ(record.GetSlotState(outside), 0);
    EXPECT_EQ(record.GetCompleteStamp(outside), 0);
    EXPECT_EQ(record.GetSlotIndex(outside), 0);
  }
  EXPECT_EQ(log.Take("4索引不存在：-1"), 8);
  EXPECT_EQ(log.Take("4索引不存在：2"), 8);

  EXPECT_EQ(record.SlotCount(), 2);
  EXPECT_EQ(record.GetCurrentProgress(0), 2);
  EXPECT_EQ(record.GetCompleteStamp(0), 3);
  // The write to slot 1 replaced the 5 from the save, and the refused writes of 8 did not reach
  // it.
  EXPECT_EQ(record.GetCurrentProgress(1), 7);
  // The slot index comes from the saved i, not from the position; this entry had none, so it reads
  // 0.
  EXPECT_EQ(record.GetSlotIndex(1), 0);
}

TEST(MapItemKinds, FollowTheFunctionTypeWithoutItsGroup) {
  support::LoadTables({{"MapBuilding", "id,funcType\n1,20005\n2,21\n3,20000"}});
  // Multiples of 10000 are the group: 20005 acts as 5 and 20000 as 0, which gives the plain
  // building. An id without a row gives null.
  EXPECT_TRUE(MapBuildingFactory::GetMapItemFunc(1).As<MapItemFeeder>());
  EXPECT_TRUE(MapBuildingFactory::GetMapItemFunc(2).As<MapItemMainPlayer>());
  EXPECT_TRUE(MapBuildingFactory::GetMapItemFunc(3).As<MapItemBuilding>());
  EXPECT_FALSE(MapBuildingFactory::GetMapItemFunc(4));
}

TEST(MapItemKinds, StagesLeadBackToTheirSource) {
  // Only row 1 lists stages; rows 2 and 3 learn their source and their place, counted from 1, when
  // InitBuildingData walks that list.
  support::LoadTables({{"MapBuilding", "id,funcType,stageIDs\n1,103,1;2;3\n2,103,\n3,9,\n4,9,"}});
  MapBuildingEx::InitBuildingData();
  EXPECT_EQ(MapBuildingEx::GetSourceBuildingIDByBuildingID(3), 1);
  EXPECT_EQ(MapBuildingEx::GetCurStateByBuildingID(3), 3);
  // The total is not the length of the list: three stages are listed and it reads 2. A building
  // outside any list is its own source with one state.
  EXPECT_EQ(MapBuildingEx::GetTotalStateByBuildingID(2), 2);
  EXPECT_EQ(MapBuildingEx::GetSourceBuildingIDByBuildingID(4), 4);
  EXPECT_EQ(MapBuildingEx::GetTotalStateByBuildingID(4), 1);
}

TEST(MapItemRules, BoxCountsRoundToEvenAndWorkGrowsInSteps) {
  // The factor is in thousandths: 3 × 1.5 = 4.5 goes to the even 4 and 1.5 to 2, while 0.4 is
  // raised to 1 so that a box never loses an entry altogether.
  EXPECT_EQ(MapItemScaledBox::ScaleCount(3, 1500), 4);
  EXPECT_EQ(MapItemScaledBox::ScaleCount(1, 1500), 2);
  EXPECT_EQ(MapItemScaledBox::ScaleCount(4, 100), 1);

  // Every 20 points of durability add one more stretch of 0.8 s, up to three: 39 gives 2 × 800 =
  // 1600, and 90 gives no more than 40 does.
  for (const auto& [durability, time] : {std::pair{19, 800}, {20, 1600}, {39, 1600}, {40, 2400}, {90, 2400}}) {
    EXPECT_EQ(MapItemMainPlayer::WorkTime(durability, 0.8f), time);
  }
  // Without a usable time the work takes a fixed 500 instead of 0.
  EXPECT_EQ(MapItemMainPlayer::WorkTime(5, 0), 500);
}

TEST(MapItemRules, AClickedItemIsBroughtInsideTheMargins) {
  const Vec2 screen(1920, 1080);
  EXPECT_EQ(MapItemBaseEvent::FocusCorrection({600, 0}, 100, -100, screen), Vec2(0, 0));
  // Positions count from the screen's centre, so the right edge is at 960 and the top at 540. The
  // item's x may reach 620 and its upper edge 330, hence 620 - 900 = -280 and 330 - 500 = -170.
  EXPECT_EQ(MapItemBaseEvent::FocusCorrection({900, 400}, 500, 300, screen), Vec2(-280, -170));
  EXPECT_EQ(MapItemBaseEvent::FocusCorrection({-900, -100}, 300, -500, screen), Vec2(280, 0));
  // Over a panel along the bottom edge: the item rises above it, but as high as the top margin lets it.
  EXPECT_EQ(MapItemBaseEvent::FocusCorrection({0, -300}, -250, -350, screen, 260), Vec2(0, 70));
  EXPECT_EQ(MapItemBaseEvent::FocusCorrection({0, -100}, 300, -440, screen, 260), Vec2(0, 0));
}

TEST(FreeSpots, AreSoughtBesideTheStartAndThenInRings) {
  std::vector<GridIndex> tried;
  // A spot is given up at its first unfit cell, so a predicate that refuses everything is asked
  // once per spot and records the anchors in the order they are tried.
  const FreeSpotSearch nowhere([&](int row, int col) {
    tried.push_back({row, col});
    return false;
  });
  // When no spot fits, the start itself is returned, so the caller cannot tell failure from the
  // result alone.
  EXPECT_EQ(nowhere.FindPos(2, 3, {10, 10}), (GridIndex{10, 10}));
  // The last spot has to be read before resize cuts the list down to its first five.
  EXPECT_EQ(tried.back(), (GridIndex{17, 2}));
  tried.resize(5);
  // The direct neighbours lie one footprint away, 3 columns or 2 rows; the rings begin after them.
  EXPECT_EQ(tried, (std::vector<GridIndex>{{10, 13}, {10, 7}, {12, 10}, {8, 10}, {9, 9}}));

  const FreeSpotSearch oneRock([](int row, int col) { return row != 11 || col != 15; });
  // A 2 by 3 footprint at 10, 13 covers columns 13 to 15 of rows 10 and 11 and hits the rock, so
  // the spot on the other side is next.
  EXPECT_EQ(oneRock.FindPos(2, 3, {10, 10}), (GridIndex{10, 7}));
}

TEST(BuildingLooks, OneShowsAtATime) {
  const Handle<Node> root = Node::Create("go_Ani");
  const Handle<Node> idle = Node::Create("b_idle", root.Get());
  const Handle<Node> work = Node::Create("b_work", root.Get());
  // The children must exist before the component is added, since it takes them as its looks and
  // shows the idle one right away.
  const auto looks = root->AddComponent<ObjAniNode>();
  ASSERT_TRUE(looks->IsWork());
  EXPECT_TRUE(idle->IsActiveSelf() && !work->IsActiveSelf());

  looks->ChangeState("b_work");
  EXPECT_TRUE(!idle->IsActiveSelf() && work->IsActiveSelf());
  // A state without a node of that name hides the previous look and shows nothing.
  looks->ChangeState("walk_d");
  EXPECT_FALSE(idle->IsActiveSelf() || work->IsActiveSelf());
  root->DestroyNow();
}

}  // namespace
}  // namespace Tessel
