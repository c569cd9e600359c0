/*
 * Plays voyages between the islands from a prepared save and checks what each scene opens, pays,
 * closes and leaves behind. A test starts at a chosen level, then moves either with the driver's
 * TravelTo or by calling SwitchScene and confirming its question through Agree. Object names such
 * as "chest" or "gate" are resolved on the current island, so a voyage has to end before its
 * objects are tapped. Several tests log in again before their last checks, so that these read what
 * was saved and not what was still in memory.
 */
#include <gtest/gtest.h>

#include <fmt/core.h>

#include <utility>
#include <vector>

#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/map/model/GridIndex.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemBase.h"
#include "game/ui/UICollection.h"
#include "game/world/GameWorld.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

constexpr int kHome = 1;
constexpr int kPinewood = 2;
constexpr int kCove = 3;
constexpr int kGrotto = 4;
constexpr int kFairground = 5;
constexpr int kFrostIsle = 6;
constexpr int kWood = 201001;
constexpr int kHoney = 201034;
constexpr int kRope = 201073;
constexpr int kCompass = 201094;
constexpr int kRoseBush = 200114;
// In seconds, the unit that SkipTime is given here.
constexpr double kHour = 3600;

class Islands : public support::Scenario {
 protected:
  // The level is spliced between two pieces of JSON, and the closing "}}}" ends role_data, role
  // and the save itself. Energy starts at 100, which the test of leaving in the middle of work
  // relies on.
  void StartAtLevel(int level) {
    game.Start(support::Save::AfterTutorial,
               R"({"role": {"role_data": {"phy": 100, "diamond": 50, "level": )" + ToText(level) + "}}}");
  }

  // Needs a question that is already on its way. The second after the tap lets the answer take
  // effect before the wait for the map begins.
  void Agree(const std::string& picture) {
    game.WaitFor(UIPanel::MessageBox);
    game.RunFor(0.6);
    game.Screenshot(picture);
    game.Tap("MessageBoxPanel/OkBtn");
    game.RunFor(1);
    game.WaitForTheMap();
  }

  // The scene is dereferenced unchecked, so the id must be one that the scene module knows.
  static SceneState StateOf(int sceneId) { return GameManager::GetSceneModule().FindPassById(sceneId)->State(); }
};

// One gap in a belt of trees would lift the fog from most of an island before anything is cleared.
TEST_F(Islands, EachOpensWithThePlayerInTheClearAndMostOfItsLandInFog) {
  StartAtLevel(8);
  for (const int sceneId : {kPinewood, kGrotto, kCove, kFairground, kFrostIsle, kHome}) {
    SCOPED_TRACE(sceneId);
    game.TravelTo(sceneId);
    if (sceneId == kGrotto) game.Screenshot("island_grotto");

    const Ref<MSpriteInfo> player = MapHelper::GetSpriteInfoByTag("main");
    EXPECT_FALSE(MapCommon::IsFogAtPoint(player->RowIndex(), player->ColIndex()));

    const auto resources = MapHelper::GetSpriteInfoDicByType(MSpriteType::MapRes);
    // The sprites come as a dictionary, so the sprite is the second half of each entry.
    const auto isInFog = [](const auto& entry) {
      return MapCommon::IsFogAtPoint(entry.second->RowIndex(), entry.second->ColIndex());
    };
    // More than half must be hidden: of 101 resources, 101 / 2 gives 50, so at least 51. An island
    // without resources fails too, as 0 is not greater than 0.
    EXPECT_GT(std::ranges::count_if(resources, isInFog), std::ssize(resources) / 2);
  }
}

TEST_F(Islands, TheyOpenByLevelAndCloseWhenTheirTimeIsUp) {
  StartAtLevel(6);
  EXPECT_EQ(StateOf(kCove), SceneState::Show);
  EXPECT_EQ(StateOf(kFairground), SceneState::Open);
  game.OpenIsland(kFrostIsle);

  // False here means that the voyage waits for an answer; the scene changes after Agree.
  EXPECT_FALSE(GameManager::GetSceneModule().SwitchScene(kFrostIsle));
  Agree("island_enter_limited");
  ASSERT_EQ(GameManager::CurSceneID(), kFrostIsle);

  // 172800 - 25 = 172775 seconds, so the login still finds the island being explored and its time
  // runs out while the player stands on it.
  game.SkipTime(48 * kHour - 25);
  game.LogInAgain();
  EXPECT_EQ(GameManager::CurSceneID(), kFrostIsle);
  EXPECT_EQ(StateOf(kFrostIsle), SceneState::Exploring);

  Agree("island_closed");
  EXPECT_EQ(StateOf(kFrostIsle), SceneState::Finish);

  EXPECT_FALSE(GameManager::GetSceneModule().SwitchScene(kHome));
  Agree("island_leave");
  game.LogInAgain();
  EXPECT_EQ(GameManager::CurSceneID(), kHome);
  // This false is a refusal and not a question, which the single reported error tells apart from
  // the earlier calls.
  EXPECT_FALSE(GameManager::GetSceneModule().SwitchScene(kFrostIsle));
  EXPECT_EQ(game.Errors().Take("场景已完成"), 1);
}

// An island calls from the chart once it can be sailed to and its unlocking has been shown.
TEST_F(Islands, TheChartCallsToTheIslandsThatCanBeEntered) {
  StartAtLevel(6);
  game.OpenIsland(kPinewood);
  UICollection::GetIns().OpenUI(UIPanel::SwitchMap, /*anim=*/true);
  game.RunFor(1);
  EXPECT_TRUE(game.IsShown("PassItem/LockImg01")) << "the lock springs open";
  EXPECT_FALSE(game.IsShown("PassItem/island_shimmer"));

  // Four seconds after the chart opened, the lock's animation is over and the shimmer may show.
  game.RunFor(3);
  EXPECT_TRUE(game.IsShown("PassItem/IconImg/island_shimmer"));
  EXPECT_TRUE(game.IsShown("ActivityPass1/IconImg/island_shimmer"));
  EXPECT_FALSE(game.IsShown("TimeLimitPass1/island_shimmer")) << "Frost Isle is still locked";
  game.Screenshot("island_chart");
}

TEST_F(Islands, SailingOnStartsTheClockOfTheIslandBefore) {
  StartAtLevel(7);
  game.TravelTo(kPinewood);
  game.OpenIsland(kCove);
  EXPECT_FALSE(GameManager::GetSceneModule().SwitchScene(kCove));
  Agree("island_previous_closes");
  // The clock of the island left behind starts with the voyage onward, not with its opening.
  EXPECT_TRUE(GameManager::GetSceneModule().FindPassById(kPinewood)->IsClosing());

  // The hive is brought into view first, because its product icon is tapped on the screen.
  game.LookAt(game.MapObject("beehive")->MidPos());
  game.Tap("AnimalProductItem/Icon1");
  game.RunFor(3);
  game.SkipTime(100 * kHour);
  game.LogInAgain();
  EXPECT_EQ(StateOf(kPinewood), SceneState::Finish);
  EXPECT_EQ(game.Count(kHoney), 1);
}

TEST_F(Islands, AGateLeadsOutOfTheGrottoAndFindsPayOnce) {
  StartAtLevel(4);
  game.TravelTo(kPinewood);
  game.TravelTo(kGrotto);
  game.TapMapObject("gate");
  Agree("island_gate");
  // The taps below need objects of the pinewood, so there is no point in going on elsewhere.
  ASSERT_EQ(GameManager::CurSceneID(), kPinewood);

  // Read after the voyages, so that the difference of 3 at the end holds nothing from before.
  const int diamonds = game.Count(kDiamondId);
  game.TapMapObject("barrels");
  game.RunFor(4);
  game.TapMapObject("present");
  game.RunFor(0.7);
  game.Screenshot("island_present");

  game.LogInAgain();
  // The barrels are tapped on both sides of a login and the rope is counted only now, so another
  // payment would lift it above 2.
  game.TapMapObject("barrels");
  game.RunFor(2);
  EXPECT_EQ(game.Count(kRope), 2);
  EXPECT_EQ(game.Count(kDiamondId), diamonds + 3);
  // The place keeps its object name, but another resource stands there once the present is taken.
  EXPECT_EQ(game.MapObject("present")->ID(), kRoseBush);
}

TEST_F(Islands, AMoonChestHoldsTheIslandsOwnDropAndIsCounted) {
  constexpr int kMoonChest = 202034;
  constexpr int kMoonChestGroup = 7;
  StartAtLevel(7);
  game.TravelTo(kCove);
  game.CurrentScene().AddMapResource(GameWorld::GetIns().AddSprite(MSpriteType::MapRes, kMoonChest, 44, 24), "chest");
  // The drop may be either of the two items, so their sum is what has to grow.
  const auto finds = [&] { return game.Count(kDiamondId) + game.Count(kCompass); };
  const int before = finds();

  game.TapMapObject("chest");
  // There is no wait for the chest's animation: the find and the count must survive a login
  // straight after the tap.
  game.LogInAgain();
  EXPECT_GT(finds(), before);
  EXPECT_EQ(game.CurrentScene().GetPassData()->GetCurSpBoxIndex(kMoonChestGroup), 1);
}

// A find presented as a story card tells its story once: the moon chest of each island holds a card of its own.
TEST_F(Islands, EachIslandsMoonChestPresentsACardOfItsOwn) {
  constexpr int kMoonChest = 202034;
  const std::pair<int, GridIndex> kBesideTheLanding[] = {{kGrotto, {20, 24}}, {kCove, {44, 24}}};
  StartAtLevel(8);
  std::vector<int> cards;
  for (const auto& [sceneId, cell] : kBesideTheLanding) {
    SCOPED_TRACE(sceneId);
    game.TravelTo(sceneId);
    game.CurrentScene().AddMapResource(
        GameWorld::GetIns().AddSprite(MSpriteType::MapRes, kMoonChest, cell.Row, cell.Col), "chest");
    game.TapMapObject("chest");
    game.RunUntil([&] { return game.IsOpen(UIPanel::Important); });
    // Read while the card is open, as the module holds the id of the item shown.
    cards.push_back(GameManager::GetUIDataModule().ItemDetailID);
    game.Screenshot(fmt::format("moon_chest_card_{}", sceneId));
    // A card left open would satisfy the wait on the next island before its own chest had been
    // opened.
    UICollection::GetIns().CloseUI(UIPanel::Important, /*anim=*/false);
  }
  EXPECT_NE(cards.front(), cards.back());
}

TEST_F(Islands, LeavingInTheMiddleOfWorkKeepsItsYieldAndLeavesNothingBehind) {
  StartAtLevel(4);
  game.TapMapObject("oak1");
  game.Tap("ResourcePhyItem/BackImg");
  // Energy below the starting 100 shows that the work on the oak has been paid for and is under
  // way.
  game.RunUntil([&] { return game.Count(kPhyId) < 100; });
  game.TapMapObject("wishingtree");
  // The handle does not keep the mill alive; it turns false once the home island is taken down.
  const Handle<MapItemBase> mill = game.MapObject("windmill");

  // The oak's record must not reach the pinewood, where its sprite id is another's.
  const int oakId = game.MapObject("oak1")->UniqueID();
  // The voyage must also get over a refused request for the map.
  game.Backend().Inject({.service = "GetMapData", .kind = backend::FaultKind::Refuse});
  game.TravelTo(kPinewood);
  EXPECT_GT(game.CurrentScene().GetLeftDurabilityBySpriteIDAndResID(oakId, kRoseBush), 0);
  EXPECT_FALSE(mill);
  for (const char* tip : {"ResourcePhyItem", "ProgressBarItem", "GiftBuildingDetailItem", "BuildingSleepItem"})
    EXPECT_FALSE(game.IsShown(tip)) << tip;

  // Sends the player walking and leaves 0.3 seconds later, so that a walk is cut short as well.
  game.TapCell({28, 28});
  game.RunFor(0.3);
  game.TravelTo(kHome);
  game.RunFor(3);
  EXPECT_FALSE(game.HasMapObject("oak1"));
  EXPECT_GT(game.Count(kWood), 0);
}

}  // namespace
}  // namespace Tessel
