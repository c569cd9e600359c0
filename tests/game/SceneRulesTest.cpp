/*
 * Checks how bomb power is spent, how scenes are ordered and looked up, how a pass record is read
 * and written, and how a durability reply is parsed. The SceneRules fixture loads its sheets first
 * and then builds the scene index from them. It clears the static data afterwards because that
 * data is shared by the whole process.
 */
#include <gtest/gtest.h>

#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/json/JsonParser.h"
#include "game/map/model/MapCommon.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/world/map/BombTargets.h"
#include "game/world/progress/PassData.h"
#include "game/world/progress/SceneItemBriefInfo.h"
#include "game/world/scene/MapDataReply.h"
#include "game/world/scene/SceneEx.h"
#include "game/world/scene/SceneModule.h"
#include "tests/game/support/TestTables.h"

namespace Tessel {
namespace {

TEST(BombPower, IsSpentRingByRingWithTheRemainderOnTheLastTarget) {
  // The position in the list is the distance from the bomb, and each pair holds a target and the
  // power it can take. The empty ring at distance 2 must not stop the bomb from reaching distance
  // 3.
  const std::vector<BombTargets> rings = {{{1, 4}}, {{2, 5}, {3, 3}}, {}, {{4, 2}}};
  const auto spend = [&](int power) { return SpendBombPower(power, 9, [&](int d) { return ElementOr(rings, d); }); };

  EXPECT_EQ(spend(3), (BombTargets{{1, 3}}));
  EXPECT_EQ(spend(4), (BombTargets{{1, 4}}));
  // Spent exactly within a ring, the next target of that ring is still hit, with nothing left for it.
  EXPECT_EQ(spend(9), (BombTargets{{1, 4}, {2, 5}, {3, 0}}));
  EXPECT_EQ(spend(10), (BombTargets{{1, 4}, {2, 5}, {3, 1}}));
  // Here the power runs out together with the ring, so target 4 is not hit with 0, unlike target 3
  // in the case of 9.
  EXPECT_EQ(spend(12), (BombTargets{{1, 4}, {2, 5}, {3, 3}}));
  EXPECT_EQ(spend(99), (BombTargets{{1, 4}, {2, 5}, {3, 3}, {4, 2}}));
  EXPECT_EQ(SpendBombPower(99, 1, [&](int d) { return ElementOr(rings, d); }), (BombTargets{{1, 4}, {2, 5}, {3, 3}}));
  // The two outer lines are listed in full and the middle one adds just its ends, so no corner
  // appears twice.
  EXPECT_EQ(RingCells({5, 5}, 1),
            (std::vector<GridIndex>{{4, 4}, {6, 4}, {4, 5}, {6, 5}, {4, 6}, {6, 6}, {5, 4}, {5, 6}}));
}

class SceneRules : public testing::Test {
 protected:
  SceneRules() {
    // The rows are out of order on purpose. Scene 40 is a submap of scene 10, and spBoxDrop holds
    // triples of group, box and drop.
    support::LoadTables({{"Chapter", "id\n1"},
                         {"Scene",
                          "id,sceneIndex,mapType,chapter,submaps,openCon,spBoxDrop\n"
                          "30,3,2,1,,1;77,\n"
                          "10,1,2,1,40,,7;1;100;7;2;200;7;5;500\n"
                          "20,2,2,1,,,\n"
                          "40,0,4,0,,1;88,"}});
    SceneEx::InitRes();
  }
  ~SceneRules() override { StaticDataManager::Clear(); }

  Ref<PassData> NewRecord(int sceneId) { return MakeRef<PassData>(scenes, StaticDataFactory::findScene(sceneId)); }

  SceneModule scenes;
};

TEST_F(SceneRules, TheIndexOrdersScenesAndKnowsSubmapsAndBoxDrops) {
  EXPECT_EQ(SceneEx::GetLastSceneId(10), -1);
  EXPECT_EQ(SceneEx::GetLastSceneId(30), 20);
  EXPECT_EQ(SceneEx::GetNextSceneId(10), 20);
  EXPECT_EQ(SceneEx::GetNextSceneId(30), -1);
  // Its sceneIndex of 0 would put the submap before scene 10, but submaps take no part in the
  // order.
  EXPECT_EQ(SceneEx::GetNextSceneId(40), -1);
  // The position counts from 0, so 2 finds the scene whose sceneIndex is 3.
  EXPECT_EQ(SceneEx::FindPassByChapterAndIndex(1, 2), 30);
  EXPECT_TRUE(SceneEx::CheckSceneIsPair(40, 10));
  EXPECT_EQ(SceneEx::GetFatherMapID(40), 10);
  EXPECT_TRUE(SceneEx::IsSceneMission(77));
  // Mission 88 opens a submap, which does not make it a scene mission.
  EXPECT_FALSE(SceneEx::IsSceneMission(88));

  // The last step at or below the box number decides: box 0 is under the first step and drops
  // nothing, 4 falls to step 2, and 9 to step 5.
  for (const auto [box, drop] : {std::pair{0, 0}, {1, 100}, {4, 200}, {9, 500}}) {
    EXPECT_EQ(SceneEx::GetDropIDBySceneIDAndGroupAndIndex(10, 7, box), drop) << box;
  }
}

TEST_F(SceneRules, ARecordIsWrittenAsItWasRead) {
  // The text must come back character for character, so key order and the escaped quote count. The
  // value of cs does not fit in 32 bits.
  const std::string saved =
      R"({"i":10,"s":3,"cs":32503651200,"et":4102444800,"ms":"main\"a","ci":2,"llcm":40,"sbi":"7=2;8=1","b":"5;7;#9;"})";
  const Ref<PassData> record = NewRecord(10);
  record->ImportFromJson(*JsonParser(saved).Decode());

  const Ref<JsonExporter> json = JsonExporter::NewExporter();
  record->ExportToJson(*json);
  EXPECT_EQ(JsonExporter::PickUpAndReclaim(json), saved);
  EXPECT_EQ(record->GetCurSpBoxIndex(7), 2);
  // Just the number behind the # is a building.
  EXPECT_EQ(record->BriefInfo()->buildingList, std::vector{9});
}

TEST_F(SceneRules, RemovedItemsAndUnlockPointsComeBackFromTheSave) {
  const Ref<PassData> record = NewRecord(10);
  // A point without a count adds 1, so "5,2" and "5" make 5,3. The parts with x or y are dropped,
  // and so is the key "bx", which has no number.
  record->ImportMapItemDataFromJson(*JsonParser(R"({"u":"5,2;5;x,3;6,y;","b6000017":{"s":-1},"bx":{}})").Decode());

  EXPECT_EQ(record->ExportUnlockPointStr(), "5,3;");
  EXPECT_TRUE(record->GetFunIsDel(6000017));
  EXPECT_TRUE(record->AllSaveMapItemData().empty());
  // The removed item's id still counts as used, so new ids start above it.
  EXPECT_GT(MapCommon::NewCustomSerialId(), 6000017);
}

TEST(MapDataReply, IsTakenWholeOrNotAtAll) {
  EXPECT_EQ(ReadDurabilities(R"({"7": {"SpriteID": 7, "Value": 12}})").value().at(7).Value, 12);
  // An empty reply is a valid answer with no entries, which differs from the failed reads below.
  EXPECT_TRUE(ReadDurabilities("{}").value().empty());

  // A missing value must not be read as 0, which would clear the resource.
  for (const char* reply : {"[1]", R"({"7": 3})", R"({"7": {"SpriteID": 7}})", R"({"oak": {"Value": 1}})"})
    EXPECT_FALSE(ReadDurabilities(reply)) << reply;
}

}  // namespace
}  // namespace Tessel
