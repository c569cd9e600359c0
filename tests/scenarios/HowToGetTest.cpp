#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/missions/MissionModule.h"
#include "game/ui/UICollection.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using support::Save;
using HowToGet = support::Scenario;

constexpr int kWorkerHouse = 202003;
constexpr int kBeehive = 202018;
constexpr int kOreRock = 200124;
// On the farm, old oaks stand only under the fog.
constexpr int kOldOak = 200103;
constexpr int kOrderBoard = 202002;
constexpr int kHome = 1;
constexpr int kPinewood = 2;
constexpr int kCove = 3;
constexpr int kNorthLane = 290001;
constexpr char kSeasonedPlayer[] = R"({"role": {"role_data": {"level": 7, "diamond": 50}}})";

// Through the missions panel, as a person does.
void TapTheMagnifierOfTheFirstMission(support::GameDriver& game) {
  game.TapAsAPerson("MissionBtn");
  game.WaitFor(UIPanel::Mission);
  game.TapAsAPerson("MissionItem/FoldBtn");
  game.RunFor(0.5);
  game.TapAsAPerson("MissionConditionItem/QueBtn");
}

Ref<MSpriteInfo> PointedSprite() {
  return MapHelper::GetSpriteInfoById(GetWayMoudule::Get().CurFindSpriteSpriteID());
}

TEST_F(HowToGet, TheCameraGoesToABuildingAndAlongATrailInTheFog) {
  game.Start(Save::AfterTutorial);
  ASSERT_TRUE(GetWayMoudule::Get().FindWays(WayType::Building, 0, kWorkerHouse));
  const Ref<MSpriteInfo> house = PointedSprite();
  EXPECT_EQ(house->ResId(), kWorkerHouse);
  EXPECT_FALSE(PointedSprite());
  game.RunFor(1);
  EXPECT_LT(GridIndex::Distance(MapCommon::GetSceneCameraGrideIndex(), {house->RowIndex(), house->ColIndex()}), 24);
  game.Screenshot("way_building");

  ASSERT_TRUE(GetWayMoudule::Get().FindWays(WayType::ShowWay, 0, kNorthLane));
  game.RunFor(1);
  EXPECT_LT(GridIndex::Distance(MapCommon::GetSceneCameraGrideIndex(), {92, 52}), 3);
  game.Screenshot("way_trail");
}

TEST_F(HowToGet, AResourceUnderFogIsFoundOnlyWhenThatIsAllowed) {
  game.Start(Save::AfterTutorial);
  std::vector<bool> reports;
  WayFindData request{.type = WayType::Res, .dataId = kOldOak, .findResult = Callback<void(bool)>([&](bool found) {
                                                                 reports.push_back(found);
                                                               })};
  EXPECT_TRUE(GetWayMoudule::Get().FindWays(request));
  EXPECT_TRUE(PointedSprite()->IsInFog());

  game.Errors().Allow("msg:");
  request.findInFog = false;
  EXPECT_FALSE(GetWayMoudule::Get().FindWays(request));
  EXPECT_EQ(reports, (std::vector{true, false}));
}

TEST_F(HowToGet, AChainLeadsThroughTheChartToAnotherChapter) {
  game.Start(Save::AfterTutorial, kSeasonedPlayer);
  game.OpenIsland(kPinewood);
  game.OpenIsland(kCove);
  ASSERT_TRUE(GetWayMoudule::Get().FindWays(WayType::Res, kCove, kOreRock));
  game.RunFor(1);
  game.Tap("MapBtn");
  game.Widget("SwitchMapPanel/ArrowImg");
  EXPECT_FALSE(game.IsShown("RightArrows"));
  game.RunFor(3);
  game.Screenshot("chart_pointing");

  game.Tap("LeftArrows");
  EXPECT_FALSE(game.IsShown("SwitchMapPanel/ArrowImg"));
  game.RunFor(3);
  EXPECT_FALSE(game.IsShown("PassItem/LockImg"));
  game.Screenshot("chart");

  game.Tap("PassItem");
  game.RunUntil([] { return GameManager::CurSceneID() == kPinewood; });
  game.WaitForTheMap();
  EXPECT_FALSE(game.IsOpen(UIPanel::SwitchMap));
}

// What the cove's first mission asks for is gathered on the cove: its magnifier at home points at the chart, and the
// chart at the cove's cell, on its own chapter.
TEST_F(HowToGet, AMagnifierOfAMissionOnAnotherIslandLeadsThroughTheChart) {
  constexpr int kBeachcombing = 10025;
  game.Start(Save::AfterTutorial, Format(R"({{"role": {{"role_data": {{"level": 9}}}}, "mission": {{"mission_list": )"
                                         R"({{"h": true, "101": {{"u": 101, "i": {0}, "s": 2}}}}}}}})",
                                         kBeachcombing));
  game.OpenIsland(kCove);
  for (game.RunFor(1); game.IsShown("CloseBtn"); game.RunFor(1)) game.TapAsAPerson("CloseBtn");
  TapTheMagnifierOfTheFirstMission(game);
  game.RunFor(1);
  EXPECT_FALSE(game.IsOpen(UIPanel::Mission));
  EXPECT_TRUE(game.IsShown("MainUIPanel/Arrow_UV")) << "nothing points at the chart";

  game.TapAsAPerson("MapBtn");
  game.Widget("SwitchMapPanel/ArrowImg");
  game.RunFor(1);
  EXPECT_EQ(game.TextOf("SwitchMapPanel/TitleTxt"), "Chapter 2: The Far Shore");
  game.Screenshot("chart_pointing_from_a_magnifier");
}

TEST_F(HowToGet, LockedIslandsSayWhatComesFirst) {
  game.Start(Save::AfterTutorial);
  UICollection::GetIns().OpenUI(UIPanel::SwitchMap, /*anim=*/true);
  game.Tap("ActivityPass1");
  game.RunFor(0.3);
  EXPECT_EQ(game.TextOf("ActivityPass1/UnlockTxt"), "Level 5");
  EXPECT_FALSE(game.IsShown("ActivityPass1/island_shimmer"));
  game.Screenshot("chart_locked");

  game.Tap("RightArrows");
  game.Tap("PassItem");
  EXPECT_TRUE(game.IsShown("SwitchMapPanel/ArrowImg"));
  EXPECT_FALSE(game.IsShown("LeftArrows"));
}

TEST_F(HowToGet, ARuinElsewhereListsItsMaterialsAndOffersTheWayThere) {
  game.Start(Save::AfterTutorial, kSeasonedPlayer);
  game.OpenIsland(kPinewood);
  UICollection::GetIns().OpenUI(UIPanel::SwitchMap, /*anim=*/true);
  game.RunFor(3);
  game.Tap("PassItem");
  game.RunUntil([] { return GameManager::CurSceneID() == kPinewood; });
  game.WaitForTheMap();

  UIDataModule& uiData = GameManager::GetUIDataModule();
  uiData.MaterialSceneId = kHome;
  uiData.MaterialBuildingId = kOrderBoard;
  uiData.MaterialTipPos = UICollection::GetIns().MapRoot()->Position();
  UICollection::GetIns().OpenUI(UIPanel::MaterialInfo, /*anim=*/true);
  game.Widget("MaterialGrid/NumTxt");
  game.RunFor(0.5);
  game.Screenshot("material_info");

  game.Tap("MaterialInfoPanel/ClickBtn");
  game.RunUntil([] { return GameManager::CurSceneID() == kHome; });
  game.WaitForTheMap();
}

// The gate of the pinewood is still asked for when the pinewood's time is up: the island is off the chart, the ruin
// was never seen and there is no way to lead the player there, so its magnifier says so in the player's words.
TEST_F(HowToGet, ARuinOnAnIslandNotYetSeenIsExplainedInThePlayersWords) {
  constexpr int kHummingStones = 10019;
  game.Start(Save::AfterTutorial, Format(R"({{"mission": {{"mission_list": {{"h": true, )"
                                         R"("101": {{"u": 101, "i": {0}, "s": 2}}}}}}}})",
                                         kHummingStones));
  const Ref<PassData> pinewood = GameManager::GetSceneModule().FindPassById(kPinewood);
  pinewood->SetState(SceneState::Finish);
  ASSERT_FALSE(pinewood->CanView());
  TapTheMagnifierOfTheFirstMission(game);
  game.RunFor(0.3);

  EXPECT_FALSE(game.IsOpen(UIPanel::MaterialInfo));
  EXPECT_FALSE(game.IsOpen(UIPanel::Mission));
  EXPECT_EQ(game.TextOf("CommonHintItem/Text"), "What this building needs can only be seen on its own island for now.");
  game.Screenshot("material_info_unknown_island");
}

TEST_F(HowToGet, APictureDoesNotKeepTheLastCaption) {
  game.Start(Save::AfterTutorial);
  UIDataModule& uiData = GameManager::GetUIDataModule();
  uiData.ShowPicIcon = "ui/bigpic/task_kongzhi";
  uiData.picTextId = 290001;
  UICollection::GetIns().OpenUI(UIPanel::ShowPicture, /*anim=*/false);
  const auto caption = game.Widget("ShowPicturePanel/text").GetComponent<Text>();
  game.RunFor(0.5);
  EXPECT_TRUE(caption->IsEnabled());
  game.Screenshot("picture");

  game.Tap("ShowPicturePanel/ClaimBtn");
  UICollection::GetIns().OpenUI(UIPanel::ShowPicture, /*anim=*/false);
  EXPECT_FALSE(caption->IsEnabled());
}

// The grotto is not on the chart, so a search there asks whether to go, once it has been explored.
TEST_F(HowToGet, AnIslandOffTheChartIsOfferedByABoxOnceExplored) {
  constexpr int kGrotto = 4;
  constexpr int kWood = 201001;
  game.Start(Save::AfterTutorial, kSeasonedPlayer);
  std::vector<bool> reports;
  const auto search = [&](WayType type, int dataId) {
    WayFindData request{.type = type, .dataId = dataId, .sceneId = kGrotto};
    request.findResult = Callback<void(bool)>([&](bool found) { reports.push_back(found); });
    return GetWayMoudule::Get().FindWays(request);
  };

  EXPECT_FALSE(search(WayType::Item, kWood));
  EXPECT_FALSE(game.IsOpen(UIPanel::MessageBox));

  game.TravelTo(kPinewood);
  game.TravelTo(kGrotto);
  game.TravelTo(kHome);
  ASSERT_TRUE(search(WayType::Item, kWood));
  game.WaitFor(UIPanel::MessageBox);
  EXPECT_EQ(game.TextOf("MessageBoxPanel/ContentLbl"), "Wood can be found at Glowcap Hollow. Go there now?");
  game.RunFor(0.6);
  game.Screenshot("way_other_island");
  game.Tap("MessageBoxPanel/CloseBtn");
  game.RunUntil([&] { return !game.IsOpen(UIPanel::MessageBox); });
  EXPECT_EQ(GameManager::CurSceneID(), kHome);

  ASSERT_TRUE(search(WayType::Res, kOreRock));
  game.WaitFor(UIPanel::MessageBox);
  EXPECT_EQ(game.TextOf("MessageBoxPanel/ContentLbl"), "Go to Glowcap Hollow now?");
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunUntil([] { return GameManager::CurSceneID() == kGrotto; });
  game.WaitForTheMap();
  EXPECT_EQ(reports, (std::vector{false, true, true}));
}

// A building that stands nowhere is sought in the market, where it is sold.
TEST_F(HowToGet, AMissingBuildingForSaleOpensTheMarketAtItsStall) {
  game.Start(Save::AfterTutorial, kSeasonedPlayer);
  ASSERT_EQ(game.CurrentScene().GetBuildingCntById(kBeehive), 0);
  EXPECT_TRUE(GetWayMoudule::Get().FindWays({.type = WayType::Building, .dataId = kBeehive}));
  game.WaitFor(UIPanel::Market);
  game.RunFor(1);
  game.Screenshot("way_market");
  EXPECT_EQ(GameManager::GetUIDataModule().JumpMarketID, 0) << "the market shows the stall it was asked for";
}

TEST_F(HowToGet, AnOpenFairTwinklesOnTheChart) {
  game.Start(Save::AfterTutorial, kSeasonedPlayer);
  UICollection::GetIns().OpenUI(UIPanel::SwitchMap, /*anim=*/true);
  game.Widget("ActivityPass1/IconImg/island_shimmer");
  game.RunFor(0.5);
  game.Screenshot("chart_fair");
}

// Claims the picnic in the pinewood as a person does, with the role's record as given, and answers with Go the box that
// offers the chart, which the mission that opens the cove brings.
void AnswerTheChartOfferedByThePicnicWithGo(support::GameDriver& game, const std::string& role) {
  constexpr int kPicnic = 10023;
  constexpr int kSouthBySeashell = 10024;
  game.Start(Save::AfterTutorial, Format(R"({{"role": {{"role_data": {0}}}, "mission": {{"mission_list": {{"h": true, )"
                                         R"("101": {{"u": 101, "i": {1}, "s": 1}}}}}}}})",
                                         role, kPicnic));
  for (const auto& [item, count] : {std::pair{201063, 1}, {201061, 1}, {201022, 4}}) {
    GameManager::AddItem(item, count, "Produce;7");
  }
  game.TravelTo(kPinewood);
  for (game.RunFor(1); game.IsShown("CloseBtn"); game.RunFor(1)) game.Tap("CloseBtn");

  game.TapAsAPerson("MissionBtn");
  game.WaitFor(UIPanel::Mission);
  game.TapAsAPerson("MissionItem/ClaimBtn");
  game.RunUntil([] { return GameManager::GetMissionModule().FindMissionByID(kSouthBySeashell) != nullptr; });
  game.RunUntil([&] {
    if (game.IsOpen(UIPanel::MissionRewardShow)) game.TapAt({640, 600});
    return game.IsShown("MessageBoxPanel/OkBtn");
  });
  EXPECT_EQ(game.TextOf("MessageBoxPanel/TitleLbl"), "New horizons");
  game.RunFor(0.5);
  game.TapAsAPerson("MessageBoxPanel/OkBtn");
}

// The claim of the picnic in the pinewood brings the mission that opens the cove, and with it the box that offers the
// chart: its Go brings the chart up where the missions stood, and taps on the cove's cell and the box it brings sail
// there.
TEST_F(HowToGet, TheChartOfferedByAClaimAwayFromHomeComesUpOverTheMissions) {
  AnswerTheChartOfferedByThePicnicWithGo(game, R"({"level": 9})");
  game.WaitFor(UIPanel::SwitchMap);
  game.RunFor(1);
  game.Screenshot("chart_after_new_horizons");
  EXPECT_FALSE(game.IsOpen(UIPanel::Mission));

  game.TapAsAPerson("RightArrows");
  game.RunFor(1);
  game.TapAsAPerson("PassItem");
  game.WaitFor(UIPanel::MessageBox);
  game.RunFor(0.5);
  game.TapAsAPerson("MessageBoxPanel/OkBtn");
  game.RunUntil([] { return GameManager::CurSceneID() == kCove; });
  game.WaitForTheMap();
}

// The picnic's experience brings level 8 with the same claim. The level's box comes as Go is answered, where the chart,
// loaded for the first time then, came up over it and hid it until the chart was left.
TEST_F(HowToGet, ALevelGainedByTheClaimThatOffersTheChartIsToldOverIt) {
  AnswerTheChartOfferedByThePicnicWithGo(game, R"({"level": 7, "exp": 190})");
  game.WaitFor(UIPanel::LevelUp);
  game.RunFor(1);
  game.Screenshot("level_up_after_new_horizons");
  EXPECT_EQ(GameManager::Level(), 8);
  EXPECT_FALSE(game.IsOpen(UIPanel::SwitchMap)) << "the chart stands over the level's box";

  game.Tap("LevelUpPanel/SellBtn");
  game.RunUntil([&] { return !game.IsOpen(UIPanel::LevelUp); });
}

TEST_F(HowToGet, NothingCanBeBoughtAwayFromHome) {
  game.Start(Save::AfterTutorial);
  game.TravelTo(kPinewood);
  EXPECT_FALSE(GetWayMoudule::Get().FindWays({.type = WayType::Buy, .dataId = kWorkerHouse}));
}

// The level's box loads the first time it is shown in a run. A tap on the Missions button during that load opened the
// missions over the box, which went unseen; the missions now come after it.
TEST_F(HowToGet, ALevelGainedAsTheMissionsAreTappedIsToldBeforeThem) {
  game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 3, "exp": 59}}})");
  game.RunFor(1);
  game.PressAt(game.PlaceOf(game.Widget("MissionBtn")));
  game.RunFrames(2);
  GameManager::AddItem(kExpId, 1, "Produce;7");
  game.RunFor(support::GameRun::kPressSeconds);
  game.Release();

  game.RunUntil([&] { return !UICollection::GetIns().IsUILoading(UIPanel::Mission); });
  game.RunFor(1);
  game.Screenshot("level_up_as_the_missions_are_tapped");
  EXPECT_EQ(GameManager::Level(), 4);
  ASSERT_TRUE(game.IsOpen(UIPanel::LevelUp));
  EXPECT_FALSE(game.IsOpen(UIPanel::Mission)) << "the missions stand over the level's box";

  game.TapAsAPerson("LevelUpPanel/SellBtn");
  game.WaitFor(UIPanel::Mission);
  EXPECT_FALSE(game.IsOpen(UIPanel::LevelUp));
}

}  // namespace
}  // namespace Tessel
