// The activities, the flower festival and the season pass.
#include <gtest/gtest.h>

#include "game/events/activity/ActivityInfo.h"
#include "game/events/activity/ActivityModule.h"
#include "game/events/passport/PassportInfo.h"
#include "game/events/passport/PassportModule.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/inventory/giftbag/GiftBagModule.h"
#include "game/map/model/GridIndex.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionModule.h"
#include "game/staticdata/MapResourceType.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/world/scene/SceneInfo.h"
#include "tests/support/GameDriver.h"
#include "tests/support/Player.h"

namespace Tessel {
namespace {

using support::Save;

// In seconds, as SkipTime expects.
constexpr double kDay = 86400;

// The activities are tied to scenes: the festival is played on island 5 and the other activity on
// island 6, so each test first sails to the island it needs.
class Activities : public support::Scenario {
 protected:
  // An activity's id. The rosette below has the same number as an item id, and the two are not
  // interchangeable.
  static constexpr int kFestival = 350001;
  static constexpr int kFrostIsle = 350002;
  static constexpr int kRosette = 350001;

  void SailTo(int sceneId) {
    game.TravelTo(sceneId);
    game.RunFor(2);
  }

  void StartOn(int sceneId) {
    game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 7, "diamond": 50}}})");
    SailTo(sceneId);
  }

  // Gives null for an unknown id, as Mission below does; a test uses that to see that an ended
  // activity has taken its missions away.
  static Ref<ActivityInfo> Activity(int id) { return GameManager::GetActivityModule().FindActivityByID(id); }
  static Ref<BaseMissionInfo> Mission(int id) { return GameManager::GetMissionModule().FindMissionByID(id); }
};

TEST_F(Activities, TheFestivalPaysItsStagesAndTradesLeftoversWhenItEnds) {
  StartOn(5);
  // Completed from outside and not yet claimed. Opening the festival panel is what claims it, pays
  // the 2 rosettes and brings the score to 20.
  Mission(350102)->SetState(MissionState::Complete);
  game.Tap("FlowerMissionBtn");
  game.WaitFor(UIPanel::FlowerFestival);
  EXPECT_EQ(game.Count(kRosette), 2);
  EXPECT_EQ(Mission(350102)->State(), MissionState::Claimed);
  EXPECT_EQ(game.TextOf("IconsRoot/1/Point"), "20/50");
  game.Tap("IconsRoot/3/TipsBtn");
  game.RunFor(0.7);
  game.Screenshot("festival");
  game.WaitFor(UIPanel::RewardShow);

  // The score and the stage already paid must come back from the save, or the stage could be paid
  // again.
  game.LogInAgain();
  EXPECT_EQ(Activity(kFestival)->CurScore(), 20);
  EXPECT_EQ(Activity(kFestival)->CurReceiveStage(), 1);

  // The second stage is reached but never looked at.
  Mission(350104)->SetState(MissionState::Complete);
  // The festival is left before it ends, so its closing has to reach a player on another island.
  SailTo(1);
  game.SkipTime(8 * kDay);
  // The close may take up to 120 seconds to be noticed after the time has been skipped.
  game.RunUntil([&] { return Activity(kFestival)->State() == ActivityState::Close; }, 120);
  game.WaitFor(UIPanel::ActivityItemChange);
  game.RunFor(1);
  game.Screenshot("activity_exchange");
  EXPECT_EQ(game.TextOf("MoneyCnt"), "10");
  game.Tap("ActivityItemChangePanel/OkBtn");

  game.LogInAgain();
  // The exchange has taken the leftover rosettes, and a login does not bring them back.
  EXPECT_EQ(game.Count(kRosette), 0);
  EXPECT_EQ(GiftBagModule::Get().GiftCnt(), 2);
  EXPECT_FALSE(Mission(350101));
}

TEST_F(Activities, TheFestivalExplainsItsFinalRewardAndLeadsToATask) {
  StartOn(5);
  game.Tap("FlowerMissionBtn");
  game.WaitFor(UIPanel::FlowerFestival);
  game.Tap("RightRewardTitleBtn");
  game.RunFor(1);
  game.Screenshot("festival_final_tip");
  game.Tap("HideTipsBtn");
  EXPECT_FALSE(game.IsShown("RightTips"));

  game.Tap("350101/SearchBtn");
  game.RunFor(2);
  // Searching for the task has to close the panel, so that the map it leads to can be seen.
  EXPECT_FALSE(game.IsOpen(UIPanel::FlowerFestival));
}

TEST_F(Activities, AGainScoresOnceAndOnlyOnTheActivitysMap) {
  constexpr int kPineWood = 201005;
  StartOn(6);
  EXPECT_TRUE(Mission(350201));
  EXPECT_TRUE(game.IsShown("SceneMissionBtn"));
  // Ten pieces in one call are a single gain. Using one piece, and gaining another on the home
  // island, must add nothing to its score.
  GameManager::AddItem(kPineWood, 10, "test");
  GameManager::UseItem(kPineWood, 1, "test");
  SailTo(1);
  GameManager::AddItem(kPineWood, 1, "test");

  game.LogInAgain();
  EXPECT_EQ(Activity(kFrostIsle)->CurScore(), 2);
}

// A save may hold the frost isle's activity closed for good while the isle is still explored; a developer's reset then
// sets it waiting until the next check opens it again.
TEST_F(Activities, OnlyAnOpenActivityScores) {
  constexpr int kPineWood = 201005;
  constexpr int kIslesFirstMission = 350201;
  game.Start(Save::AfterTutorial,
             R"({"role": {"role_data": {"level": 7, "diamond": 50}}, "activity": {"350002": {"i": 350002, "s": 2}}})");
  SailTo(6);
  // Makes sure that the "s": 2 of the save was read as closed and that arriving on the isle did
  // not reopen it.
  ASSERT_EQ(Activity(kFrostIsle)->State(), ActivityState::Close);
  ASSERT_TRUE(Mission(kIslesFirstMission));
  // Neither a completed mission nor a gain may score while the activity is closed.
  Mission(kIslesFirstMission)->SetState(MissionState::Complete);
  GameManager::AddItem(kPineWood, 1, "test");
  EXPECT_EQ(Activity(kFrostIsle)->CurScore(), 0);

  GameManager::GetActivityModule().ResetActivity(kFrostIsle);
  ASSERT_EQ(Activity(kFrostIsle)->State(), ActivityState::WaitOpen);
  GameManager::AddItem(kPineWood, 1, "test");
  EXPECT_EQ(Activity(kFrostIsle)->CurScore(), 0);

  // Waits for the module's own check to open the activity, which has to happen within 70 seconds.
  game.RunUntil([&] { return Activity(kFrostIsle)->State() == ActivityState::Open; }, 70);
  GameManager::AddItem(kPineWood, 1, "test");
  game.LogInAgain();
  // Three pieces were gained in three states, and the score is that of the last gain alone.
  EXPECT_EQ(Activity(kFrostIsle)->CurScore(), 2);
}

// A clearing counts on whatever island it is made, so the fair's rock counter meets the clay mounds and ore rocks of
// home and the crystals of the frost isle as well as the fair's own rocks. The frost isle's crystals lie under its fog,
// and any rock on the way to the nearest is one more that the counter must show.
TEST_F(Activities, TheFairsRockCounterMovesForRocksAndNotForClayOreOrCrystals) {
  constexpr int kHome = 1;
  constexpr int kFair = 5;
  // The scene's id, named apart from kFrostIsle of the fixture, which is the activity's id.
  constexpr int kFrostIsleMap = 6;
  constexpr int kClayMound = 200123;
  constexpr int kOreRock = 200124;
  constexpr int kCrystal = 200125;
  constexpr int kStones = 200120;
  constexpr int kRock = 200121;
  constexpr int kBigRock = 200122;
  constexpr int kClearRocksFromThePaths = 350103;
  support::Player player{game};
  // The search goes by sub type, so the exact id is compared afterwards. Resources that are no
  // longer valid are left out, which lets the same call count what remains after a clearing.
  const auto allOf = [&](int id) {
    std::vector<Ref<MapItemResource>> found;
    for (const Ref<MapItemResource>& item : game.CurrentScene().FindResourceByTypeAndSubType(
             static_cast<int>(MapResourceType::Normal), StaticDataFactory::findMapResource(id)->getSubType())) {
      if (item->ID() == id && item->Valid()) found.push_back(item);
    }
    return found;
  };
  const auto cellOf = [](const MapItemResource& item) {
    return GridIndex{item.MsInfo()->RowIndex(), item.MsInfo()->ColIndex()};
  };
  // The three kinds that the task counts. Clay, ore and crystals are left out on purpose.
  const auto rocksHere = [&] { return allOf(kStones).size() + allOf(kRock).size() + allOf(kBigRock).size(); };
  // Clears one resource and returns, passing over those in fog. Finding none fails the test,
  // because a clearing that did not happen would make the final count meaningless.
  const auto clearOneInTheOpen = [&](int id) {
    for (const Ref<MapItemResource>& item : allOf(id)) {
      if (!item->MsInfo()->IsInFog()) return player.Clear(item);
    }
    game.Fail(Format("no resource {0} stands in the open on island {1}", id, GameManager::CurSceneID()));
  };
  // Leaves the panel open, so closeTheFair has to follow before anything on the map is tapped. A
  // row shows its count under "Normal" or "Complete", and the one on display is read, for example
  // 350103/Normal/ItemCount.
  const auto rockCounter = [&] {
    game.Tap("FlowerMissionBtn");
    game.WaitFor(UIPanel::FlowerFestival);
    game.RunFor(1);
    const std::string row = ToText(kClearRocksFromThePaths);
    return game.TextOf(Format("{0}/{1}/ItemCount", row, game.IsShown(row + "/Normal") ? "Normal" : "Complete"));
  };
  const auto closeTheFair = [&] {
    game.Tap("FlowerFestivalPanel/CloseBtn");
    game.RunUntil([&] { return !game.IsOpen(UIPanel::FlowerFestival); });
  };
  StartOn(kFair);
  ASSERT_EQ(rockCounter(), "0/3");
  closeTheFair();
  clearOneInTheOpen(kStones);
  // Proves that the counter moves for a fair's rock. Without this, a counter that stood still for
  // everything would pass the last check.
  ASSERT_EQ(rockCounter(), "1/3");
  closeTheFair();

  SailTo(kHome);
  clearOneInTheOpen(kClayMound);
  clearOneInTheOpen(kOreRock);

  SailTo(kFrostIsleMap);
  Ref<MapItemResource> crystal;
  // Looks for the crystal that costs the least energy to reach. A crystal without a way gives no
  // value and is skipped.
  int cheapest = std::numeric_limits<int>::max();
  for (const Ref<MapItemResource>& item : allOf(kCrystal)) {
    const std::optional<int> energy = player.EnergyOfCheapestWayTo(cellOf(*item));
    if (energy && *energy < cheapest) {
      cheapest = *energy;
      crystal = item;
    }
  }
  ASSERT_TRUE(crystal) << "no way leads to a crystal";
  // Counted before and after the way is cleared, so the difference is the number of rocks that had
  // to go: 12 before and 11 after make 1.
  const size_t rocksBefore = rocksHere();
  player.ClearWayTo(cellOf(*crystal));
  const size_t rocksOnTheWay = rocksBefore - rocksHere();
  // One rock is cleared already, so two more would reach 3 of 3 and the counter could no longer
  // show whether the crystal moved it.
  ASSERT_LT(rocksOnTheWay, 2U) << "the way to the crystal ends the task before the crystal is reached";
  player.Clear(crystal);

  SailTo(kFair);
  // With no rock on the way this is "1/3", with one it is "2/3". Anything higher comes from a
  // clearing that should not count.
  EXPECT_EQ(rockCounter(), Format("{0}/3", 1 + rocksOnTheWay)) << "a clay mound, an ore rock or a crystal moved it";
  game.Screenshot("fair_rock_counter");
}

class SeasonPass : public support::Scenario {
 protected:
  // The null takes the place of a saved pass, so the game begins a new one; its button on the
  // screen is the sign that it has.
  void StartWithNewPass() {
    game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 5, "diamond": 50}}, "passport": null})");
    game.RunUntil([&] { return game.IsShown("PassportBtn"); });
    game.RunFor(2);
  }

  // The pass panel must be open already. The purchase is confirmed on the panel that follows it,
  // and only then is the award drawn.
  void BuyAndDraw() {
    game.Tap("PassportPanel/BuyBtn");
    game.WaitFor(UIPanel::Important);
    game.Tap("OkBtn");
    game.RunFor(1);
    game.Screenshot("season_pass_bought");
    game.Tap("PassportItem/DrawBtn");
    game.RunFor(1);
  }

  // The first pass, or null once there is none.
  static Ref<PassportInfo> Pass() { return GameManager::GetPassportModule().GetPassportByIndex(0); }
};

TEST_F(SeasonPass, BoughtInTimeItPaysBothRewards) {
  StartWithNewPass();
  const int diamonds = game.Count(kDiamondId);
  const int energy = game.Count(kPhyId);
  game.Tap("PassportBtn");
  // Drawing before the purchase must pay nothing, which the unchanged diamonds confirm.
  game.Tap("PassportItem/DrawBtn");
  game.RunFor(0.5);
  game.Screenshot("season_pass");
  EXPECT_EQ(game.Count(kDiamondId), diamonds);
  BuyAndDraw();

  game.LogInAgain();
  EXPECT_EQ(game.Count(kDiamondId), diamonds + 100);
  // Energy can also come from elsewhere during play, so only the lower bound is checked.
  EXPECT_GE(game.Count(kPhyId), energy + 50);
  EXPECT_EQ(Pass()->GetAwardItemInfoByIndex(0)->status, PassportAwardStatus::Drawed);
  // One draw takes one award, and the next stays waiting.
  EXPECT_EQ(Pass()->GetAwardItemInfoByIndex(1)->status, PassportAwardStatus::WaitDraw);
}

TEST_F(SeasonPass, TheLastAwardFinishesItForGood) {
  // The saved pass has two awards, and a single draw is enough to finish it.
  game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 5, "diamond": 50}},
      "passport": {"350001": {"d": 350001, "s": 3, "ids": [{"d": 350031, "s": 1}, {"d": 350032, "s": 4}]}}})");
  game.RunFor(2);
  const int diamonds = game.Count(kDiamondId);
  game.Tap("PassportBtn");
  game.Tap("PassportItem/DrawBtn");
  game.RunFor(2);
  EXPECT_FALSE(game.IsShown("PassportBtn"));

  game.LogInAgain();
  // The finished pass is gone after a login and no new one takes its place, while its diamonds
  // stay.
  EXPECT_FALSE(Pass());
  EXPECT_EQ(game.Count(kDiamondId), diamonds + 100);
}

// The open panel shows the pass that its buy button sells, whatever other pass changes.
TEST_F(SeasonPass, ThePanelKeepsToItsOwnPass) {
  StartWithNewPass();
  game.Tap("PassportBtn");
  game.RunFor(0.5);
  ASSERT_TRUE(game.IsShown("PassportItem"));

  constexpr int kAnotherPass = 350099;
  // Announces a change to a pass that is not on show. The panel must check the id, or it would
  // redraw itself for the wrong pass.
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_REFRESH_PASSPORTAWARD, kAnotherPass);
  game.RunFor(0.5);
  EXPECT_TRUE(game.IsShown("PassportItem"));
  EXPECT_TRUE(game.IsShown("PassportPanel/BuyBtn"));
}

TEST_F(SeasonPass, BoughtLateItPaysNoExtra) {
  StartWithNewPass();
  game.SkipTime(8 * kDay);
  game.LogInAgain();
  game.RunFor(2);
  // Both amounts are read after the login, so that nothing gained during the eight days is taken
  // for a reward.
  const int diamonds = game.Count(kDiamondId);
  const int energy = game.Count(kPhyId);
  game.Tap("PassportBtn");
  BuyAndDraw();

  EXPECT_EQ(game.Count(kDiamondId), diamonds + 100);
  // Bought in time, the same draw also brings at least 50 energy. Bought late, it brings the 100
  // diamonds and no more.
  EXPECT_EQ(game.Count(kPhyId), energy);
}

}  // namespace
}  // namespace Tessel
