/*
 * Tests the main screen in a running game: its counters, buttons, arrows, side menu and the sign
 * that warns of unsaved progress. A test starts from a save, often with parts of the record
 * replaced by JSON, then acts through taps, game calls or broadcast events and advances game time
 * in small steps. Checks are placed before and after an expected moment, so the durations belong
 * to what is tested. Where a result has to last, the test logs in again and looks once more.
 * Suites with parameters repeat the checks for several window shapes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>

#include "backend/Fault.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/flying/ItemFlyTaskNewNew.h"
#include "game/hud/flying/ModuleTool.h"
#include "game/hud/functions/FunctionOpenModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/SuperItem.h"
#include "game/inventory/role/RoleModule.h"
#include "game/mapitems/MapItemUtils.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/missions/tutorial/NewHandInfo.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/net/login/PlayerModule.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/LevelUp.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/transactions/CommonHelper.h"
#include "game/transactions/TransactionManagerNew.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using support::Save;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr int kWood = 201001;
constexpr int kHudBomb = 202028;
constexpr int kCompass = 201094;

class Hud : public support::Scenario {
 protected:
  // Counters may be written with spaces between groups of digits, so these are removed before
  // parsing: "1 250" reads as 1250.
  int Shown(std::string_view counter) { return ParseInt(Replace(game.TextOf(counter), " ", "")); }
};

class HudOnScreens : public Hud, public testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(HudOnScreens, FlightsAimAtItsButtons) {
  // The size has to be set before Start, so that the HUD is laid out for this shape from the
  // beginning.
  std::tie(game.window.width, game.window.height) = GetParam();
  game.Start(Save::AfterTutorial);
  game.Tap("FoldBtn");
  game.Tap("PhyIcon");
  game.RunFor(1);
  game.Screenshot(Format("hud_{0}x{1}", game.window.width, game.window.height));

  const UIDataModule& data = GameManager::GetUIDataModule();
  // The targets of flights are stored apart from the widgets. Comparing the two catches a target
  // that was taken before the layout settled or for another window shape.
  EXPECT_LT(glm::distance(data.BagPos, game.Widget("BagBtn").Position()), 0.01f);
  EXPECT_LT(glm::distance(data.GoldPos, game.Widget("GoldIcon").Position()), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, HudOnScreens,
                         testing::Values(std::pair(1280, 720), std::pair(1600, 720), std::pair(1024, 768)));

TEST_F(Hud, GainShowsWhenItsIconArrivesAndCostAtOnce) {
  game.Start(Save::AfterTutorial);
  const int gold = game.Count(kGoldId);

  GameManager::AddItem(kGoldId, 500, "test", /*showAnim=*/true, ItemFlyType::Drop);
  // Timing carries the test: after one second the icon is still under way and the counter old,
  // after three in all it has landed. The cost below gets only 0.2 seconds, too short for a
  // flight, and must show as 500 - 3 = 497 over the start.
  game.RunFor(1);
  EXPECT_TRUE(game.IsShown("FlyItem"));
  EXPECT_EQ(Shown("GoldTxt"), gold);
  game.RunFor(2);
  EXPECT_FALSE(game.IsShown("FlyItem"));
  EXPECT_EQ(Shown("GoldTxt"), gold + 500);

  GameManager::UseItem(kGoldId, 3, "test");
  game.RunFor(0.2);
  EXPECT_EQ(Shown("GoldTxt"), gold + 497);
}

TEST_F(Hud, EveryRequestedFlightArrivesOnce) {
  game.Start(Save::AfterTutorial);
  DataDispatcher& events = TesselGame::GetDataDispatcher();
  // Shared with the listeners, which hold it by value, so the set outlives the test body if an
  // event comes late. A multiset also keeps duplicates, so an arrival told twice makes the
  // comparison fail.
  const auto arrivals = std::make_shared<std::multiset<int>>();
  const std::multiset expected{GameEvents::EVENT_AFTER_FLYITEM, GameEvents::EVENT_AFTER_FLYMARKET,
                               GameEvents::EVENT_AFTER_FLYMONEY, GameEvents::EVENT_AFTER_FLYDYNAMIT};
  for (const int arrival : expected) {
    events.RegisterDataListener(
        arrival, ShareableDataListener([arrivals](int id, int64_t, IShareableData*) { arrivals->insert(id); }));
  }

  // The second round takes the cells of the first.
  for (const bool isCurved : {false, true}) {
    GameManager::GetUIDataModule().ItemFlyRandom = isCurved;
    events.BroadcastData(GameEvents::EVENT_FLYITEM, kWood);
    events.BroadcastData(GameEvents::EVENT_FLYMARKET,
                         game.MapObject("press").As<MapItemBuilding>()->MapBuildingData()->getId());
    events.BroadcastData(GameEvents::EVENT_FLYMONEY, kGoldId);
    events.BroadcastData(GameEvents::EVENT_FLYDYNAMIT);
    // None may have arrived after 0.6 seconds, and all four must have by 2.6 seconds.
    game.RunFor(0.6);
    if (!isCurved) game.Screenshot("hud_flights");
    EXPECT_TRUE(arrivals->empty());

    game.RunFor(2);
    // The exchange hands over the arrivals and leaves the set empty, so the second round starts
    // its count from nothing.
    EXPECT_EQ(std::exchange(*arrivals, {}), expected);
    EXPECT_FALSE(game.IsShown("FlyItem"));
  }
}

// Each icon of a burst tells the HUD of its own arrival; one that has no count of its own takes the last one given.
TEST_F(Hud, EveryIconOfABurstArrivesWithItsCount) {
  constexpr int kStone = 201002;
  constexpr int kGrass = 201003;
  game.Start(Save::AfterTutorial);
  struct Arrival {
    int event;
    int64_t tag;
    int addCnt;
    // Lets the test compare the whole list of arrivals at once, order included.
    bool operator==(const Arrival&) const = default;
  };
  const auto arrivals = std::make_shared<std::vector<Arrival>>();
  TesselGame::GetDataDispatcher().RegisterDataListener(
      GameEvents::EVENT_AFTER_FLYITEM, ShareableDataListener([arrivals](int id, int64_t tag, IShareableData*) {
        // The count must be read inside the listener: it belongs to the icon that is landing and
        // is back at 0 once the burst is over.
        arrivals->push_back({id, tag, GameManager::GetUIDataModule().AddCnt});
      }));
  int landings = 0;

  const auto burst = MakeRef<ItemFlyTaskNewNew>();
  // The delay is in milliseconds: nothing shows at 0.3 seconds, and the icons are out by 0.8.
  // Three items share a list with the single count 5, so the second and third have none of their
  // own and take that 5 again.
  burst->Init(/*delay=*/400, MapItemUtils::FlyRoot().Get(), game.Widget("ShopBtn").Position(), {},
              std::vector{kWood, kStone, kGrass}, std::vector{5}, Action([&landings] { ++landings; }));
  TesselGame::TaskManager().AddDataTask(burst);
  game.RunFor(0.3);
  EXPECT_FALSE(game.IsShown("FlyItem"));
  game.RunFor(0.5);
  game.Screenshot("hud_burst");
  EXPECT_TRUE(game.IsShown("FlyItem"));
  EXPECT_TRUE(arrivals->empty());

  game.RunFor(2.5);
  EXPECT_EQ(*arrivals, (std::vector<Arrival>{{GameEvents::EVENT_AFTER_FLYITEM, kWood, 5},
                                             {GameEvents::EVENT_AFTER_FLYITEM, kStone, 5},
                                             {GameEvents::EVENT_AFTER_FLYITEM, kGrass, 5}}));
  // The action belongs to the burst as a whole, so three icons still make one call.
  EXPECT_EQ(landings, 1);
  EXPECT_TRUE(burst->IsDone());
  EXPECT_EQ(GameManager::GetUIDataModule().AddCnt, 0);
  EXPECT_FALSE(game.IsShown("FlyItem"));
}

TEST_F(Hud, ArrowStaysOverItsBuildingForFiveSeconds) {
  game.Start(Save::AfterTutorial);
  const Ref<MapItemBuilding> press = game.MapObject("press").As<MapItemBuilding>();
  GameManager::GetUIDataModule().ArrowBuildingInfo = press;
  UICollection::GetIns().OpenUI(UIPanel::Arrow, /*anim=*/false);
  game.RunFor(3);

  // Opening the arrow again after three seconds must restart its five. Three seconds later, six
  // after the first opening, it is still there; at five and a half after the second it is gone.
  UICollection::GetIns().OpenUI(UIPanel::Arrow, /*anim=*/false);
  game.LookAt(press->TopPos());
  game.RunFor(3);
  game.Screenshot("hud_arrow");
  ASSERT_TRUE(game.IsOpen(UIPanel::Arrow));
  // With the camera on the top of the building, the arrow's offset from the middle of its panel
  // must be nearly zero.
  EXPECT_LT(glm::length(Vec2(game.Widget("ArrowPanel/Offset").LocalPosition())), 5);

  game.RunFor(2.5);
  EXPECT_FALSE(game.IsOpen(UIPanel::Arrow));
}

TEST_F(Hud, NewPlayerWaitsOnlyForFunctionsThatAreAnnounced) {
  game.Start(Save::New);
  // The bomb button counts as already announced for a new player, so nothing holds it back, while
  // the map still has its announcement to come.
  EXPECT_TRUE(GameManager::GetFunctionOpenModule().GetHasShowAnim(FunctionType::Bomb));
  EXPECT_FALSE(GameManager::GetFunctionOpenModule().GetHasShowAnim(FunctionType::Map));
}

TEST_F(Hud, SellsTheMissingStrength) {
  game.Start(Save::AfterTutorial);
  const int phy = game.Count(kPhyId);
  const int diamonds = game.Count(kDiamondId);

  // The event carries the whole amount needed, not the shortage. The box works out the difference,
  // so a need of 17 more than the player has reads "+17".
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_NEED_BUYPHY, phy + 17);
  game.RunFor(0.5);
  EXPECT_EQ(game.TextOf("NeedPhyTxt"), "+17");
  game.Screenshot("hud_need_strength");
  game.Tap("SellBtn");

  // Counts are read after a new login, so the purchase has to be in the stored record and not only
  // on the screen.
  game.LogInAgain();
  EXPECT_EQ(game.Count(kPhyId), phy + 17);
  EXPECT_EQ(game.Count(kDiamondId), diamonds - 3);
}

TEST_F(Hud, FollowsTheNewestState) {
  game.Start(Save::AfterTutorial);
  UIDataModule& data = GameManager::GetUIDataModule();

  data.AddMainUIState(MainUIState::HideFunAndLv, UIPanel::SelectCrop, false, false);
  // States pile up under the panel that asked for them. The newest one, HideAll, takes the gold
  // away; removing it brings back the older one, under which the gold shows and the level stays
  // hidden.
  data.AddMainUIState(MainUIState::HideAll, UIPanel::ShowPicture, false, false);
  EXPECT_FALSE(game.IsShown("GoldTxt"));
  data.RemoveMainUIState(UIPanel::ShowPicture);
  EXPECT_TRUE(game.IsShown("GoldTxt"));
  EXPECT_FALSE(game.IsShown("LevelTxt"));

  data.ClearAllMainUIState();
  game.RunFor(1);
  game.Tap("ExpIcon");
  EXPECT_TRUE(game.IsShown("ExpTipImg"));
}

TEST_F(Hud, UnlockedButtonWaitsForItsAnnouncementAndStays) {
  // This record leaves the map function closed, which the first expectation confirms before the
  // test opens it.
  game.Start(Save::AfterTutorial, R"({"func": {"function_open_data": {"f": 2039}}})");
  EXPECT_FALSE(game.IsShown("MapBtn"));

  GameManager::SetFunctionOpen(FunctionType::Map);
  game.WaitFor(UIPanel::FunctionOpen);
  game.RunFor(1);
  game.Screenshot("function_unlock");
  // The function is already open here, yet its button has to stay away until the announcement has
  // played.
  EXPECT_FALSE(game.IsShown("MapBtn"));
  game.RunFor(2);
  EXPECT_TRUE(game.IsShown("MapBtn"));

  // Another login must show the button at once and not announce it a second time.
  game.LogInAgain();
  EXPECT_TRUE(game.IsShown("MapBtn"));
  EXPECT_FALSE(game.IsOpen(UIPanel::FunctionOpen));
}

// Sign opens by a mission that the player has not finished, or at level 4 whatever the mission; nothing announces it.
TEST_F(Hud, AFunctionOpensAtItsForcedLevelOnceAndStaysOpen) {
  game.Start(Save::AfterTutorial,
             R"({"func": {"function_open_data": {"f": 2045}}, "role": {"role_data": {"level": 3, "exp": 0}}})");
  // Collects the function of each opening event. Asking twice below must leave one entry, since
  // the first question at the new level opens the function and the second finds it open.
  const auto opened = std::make_shared<std::vector<int64_t>>();
  TesselGame::GetDataDispatcher().RegisterDataListener(
      GameEvents::EVENT_FUNCTION_OPEN,
      ShareableDataListener([opened](int, int64_t tag, IShareableData*) { opened->push_back(tag); }));
  EXPECT_FALSE(GameManager::GetFunctionOpen(FunctionType::Sign));

  // The experience starts at 0, so adding exactly what the table asks at level 3 brings level 4
  // and no more.
  ItemHelper::NewHandAddItem(kExpId, StaticDataFactory::findLevelUp(3)->getNeedExp());
  ASSERT_EQ(GameManager::Level(), 4);
  EXPECT_TRUE(GameManager::GetFunctionOpen(FunctionType::Sign));
  EXPECT_TRUE(GameManager::GetFunctionOpen(FunctionType::Sign));
  EXPECT_EQ(*opened, std::vector<int64_t>{static_cast<int64_t>(FunctionType::Sign)});
  EXPECT_FALSE(PopTaskManager::HasType(PopTaskType::FunctionOpen));

  game.LogInAgain();
  EXPECT_TRUE(GameManager::GetFunctionOpenModule().GetFunctionOpen(FunctionType::Sign, /*check=*/false));
}

TEST_F(Hud, ChestWaitsToBeClaimed) {
  game.Start(Save::AfterTutorial);
  // Two groups of rewards go into one task, the base gold apart from the special ones. The wood's
  // count of 5 is what the claim view is checked for.
  const std::vector base{MakeRef<SuperItem>(MissionRewardType::Money, kGoldId, 40)};
  const std::vector special{MakeRef<SuperItem>(MissionRewardType::Item, kWood, 5),
                            MakeRef<SuperItem>(MissionRewardType::Money, kDiamondId, 2)};
  PopTaskManager::NewTask(PopTaskType::TaskReward, {.obj1 = base, .obj2 = special});

  game.Widget("BoxAnim");
  game.RunFor(0.6);
  game.Screenshot("reward_chest");
  game.Widget("RewardShow/ClaimBtn");
  game.RunFor(3);
  game.Screenshot("reward_claim");
  EXPECT_EQ(game.TextOf("RewardGroup/ItemNum"), "5");

  game.Tap("RewardShow/ClaimBtn");
  // The closed panel alone is not enough: the popup task has to end too, or it would hold up the
  // popups after it.
  game.RunUntil([&] { return !game.IsOpen(UIPanel::RewardShow) && !PopTaskManager::Current(); });
}

TEST_F(Hud, SettingsAreKeptAndFeedbackIsSent) {
  game.Start(Save::AfterTutorial);
  game.Tap("SetBtn");
  game.Tap("MusicImg");
  game.Screenshot("settings");

  game.Tap("SettingPanel/ContactBtn");
  game.Tap("FeedBackPanel/DescTxt");
  // The quotation marks check that the text is escaped on its way to the backend and comes out
  // unchanged in the report.
  game.Type("More \"hens\", please");
  game.Screenshot("feedback");
  game.Tap("FeedBackPanel/ContactBtn");
  game.RunFor(0.5);
  const std::string reports = game.backendSettings.dataDir / "reports";
  // Exactly one report is expected, so a message sent twice fails here.
  EXPECT_THAT(Files::List(reports), testing::ElementsAre("1.txt"));
  EXPECT_EQ(Files::Read(Path::Join(reports, "1.txt")).value_or(""), "More \"hens\", please");
  // Opening the form again must show it empty, without the text that was just sent.
  game.Tap("SettingPanel/ContactBtn");
  EXPECT_EQ(game.Widget("FeedBackPanel/DescTxt").GetComponent<InputField>()->GetText(), "");
  game.Tap("FeedBackPanel/CloseBtn");

  GameManager::GetRoleModule().SetIsCloseAppNotice(false);
  game.Tap("NoticeImg");
  game.Tap("NotifyItem[3]/NotifyToggle");
  game.Screenshot("notifications");
  // The entry that was tapped is compared with its untouched neighbour, which relies on both
  // having the same status beforehand.
  const int status = GameManager::GetRoleModule().GetNotifyStatusByIdx(3);
  EXPECT_NE(status, GameManager::GetRoleModule().GetNotifyStatusByIdx(2));

  game.LogInAgain();
  EXPECT_TRUE(GameManager::GetRoleModule().IsCloseMusic());
}

TEST_F(Hud, CopyingThePlayerIdPutsItOnTheClipboard) {
  game.Start(Save::AfterTutorial);
  game.RunFor(1.5);
  game.Tap("SetBtn");
  game.RunFor(1.5);
  game.Tap("SettingPanel/CopyBtn");
  game.RunFor(0.3);

  EXPECT_EQ(Application::ClipboardText(), GameManager::GetPlayerModule().UID());
  // Without this, an empty id and an empty clipboard would match and the test would pass.
  EXPECT_FALSE(GameManager::GetPlayerModule().UID().empty());
}

TEST_F(Hud, RefillsStrengthFromItsTip) {
  game.Start(Save::AfterTutorial);
  GameManager::AddItem(kDiamondId, 500, "test");
  // Uses up all but 3 of the strength, whatever the save holds: with 40 it takes 37. The diamonds
  // added before make sure that the refill can be paid.
  GameManager::UseItem(kPhyId, game.Count(kPhyId) - 3, "test");
  game.RunFor(1);
  game.Tap("PhyIcon");
  game.RunFor(0.5);
  game.Screenshot("hud_strength_tip");

  // The price is read from the tip before the tap, so the test follows a change of price and still
  // checks that the player pays what was shown.
  const int diamonds = game.Count(kDiamondId) - Shown("Price1Txt");
  game.Tap("SellBtn1");
  game.RunFor(3);
  EXPECT_EQ(Shown("Top/PhyTxt"), GameManager::GetRoleModule().MaxPhy());
  EXPECT_EQ(game.Count(kDiamondId), diamonds);
}

TEST_F(Hud, IgnoresTapsWhileLocked) {
  game.Start(Save::AfterTutorial);
  // The place is taken once, so both taps hit the same spot and only the lock can make them
  // differ.
  const Vec2 bag = game.PlaceOf(game.Widget("BagBtn"));
  GameManager::GetUIDataModule().LockMainUI(3000);
  // A long lock is reported in the log, and this test expects that report exactly once.
  EXPECT_EQ(game.Errors().Take("锁屏时间超过1秒"), 1);

  game.TapAt(bag);
  game.RunFor(1);
  EXPECT_FALSE(game.IsOpen(UIPanel::Bag));
  game.TapAt(bag);
  game.WaitFor(UIPanel::Bag);
}

// Flights keep aiming where a button rests, even while it is sunk.
TEST_F(Hud, BottomButtonsCloseUpForALockedMapAndSinkWhileFunctionsHide) {
  // Without the story that opens the map.
  game.Start(Save::AfterTutorial, R"({"func": {"function_open_data": {"f": 2039}},
      "story": {"story_data": {"c": "1;280001;300002;300003;300004;300006;300012;300013;300014;300015;300016;"}}})");
  const auto x = [&](std::string_view button) { return game.Widget(button).LocalPosition().x; };
  EXPECT_FLOAT_EQ(x("BoomBtn"), -285.3f);
  EXPECT_FLOAT_EQ(x("BagBtn"), -107);

  GameManager::SetFunctionOpen(FunctionType::Map);
  // Opening the map makes room for its button: both buttons move left by the same 221.6, from
  // -285.3 to -506.9 and from -107 to -328.6.
  EXPECT_FLOAT_EQ(x("BoomBtn"), -506.9f);
  EXPECT_FLOAT_EQ(x("BagBtn"), -328.6f);
  // The announcement has to be over before the positions are noted, since the map button appears
  // only after it.
  game.RunUntil([&] { return game.IsShown("MapBtn") && !game.IsOpen(UIPanel::FunctionOpen); });
  game.RunFor(1);

  UIDataModule& data = GameManager::GetUIDataModule();
  const Vec3 bagTarget = data.BagPos;
  const auto y = [&](std::string_view button) { return game.Widget(button).GetRectTransform()->AnchoredPosition().y; };
  data.AddMainUIState(MainUIState::HideFun, UIPanel::Bag, false, false);
  // The market's button is down at once, with no time passed, while the others get half a second.
  // Each ends 260 below its place, so the bag goes from 102 to -158.
  EXPECT_FLOAT_EQ(y("ShopBtn"), 130 - 260);
  game.RunFor(0.5);
  game.Screenshot("hud_sunk");
  for (const char* button : {"BagBtn", "BoomBtn"}) EXPECT_FLOAT_EQ(y(button), 102 - 260) << button;
  EXPECT_FLOAT_EQ(y("MapBtn"), 122 - 260);
  EXPECT_LT(glm::distance(data.BagPos, bagTarget), 0.01f);

  // The market comes back first, the bag a little later.
  data.RemoveMainUIState(UIPanel::Bag);
  // This falls between the two returns: the market is already up while the bag is still below its
  // 102. Another 0.2 seconds bring the rest home.
  game.RunFor(0.45);
  EXPECT_FLOAT_EQ(y("ShopBtn"), 132.4f);
  EXPECT_LT(y("BagBtn"), 102);
  game.RunFor(0.2);
  for (const char* button : {"BagBtn", "BoomBtn"}) EXPECT_FLOAT_EQ(y(button), 102) << button;
  EXPECT_FLOAT_EQ(y("MapBtn"), 122);
}

TEST_F(Hud, BombButtonWithoutBombsSellsThemUnlessTheServerSaysNo) {
  // The record sets the number of bombs to 0, since only without bombs do the taps lead to the
  // shop. Doubled braces are plain ones for Format, and {0} takes the item's id.
  game.Start(Save::AfterTutorial, Format(R"({{"bag": {{"{0}": {{"n": 0}}}}}})", kHudBomb));
  ASSERT_EQ(game.Count(kHudBomb), 0);
  game.Tap("numAdd");
  game.WaitFor(UIPanel::ResourceShop);
  // The shop has to be closed before the second half, which checks that it does not open again.
  UICollection::GetIns().CloseUI(UIPanel::ResourceShop, /*anim=*/false);
  game.RunFor(1);

  // With this switch on, the same wish for bombs must bring a message in place of the shop.
  StaticDataConst::DiamondBuyBombOff = true;
  game.Tap("Boomicon");
  game.WaitFor(UIPanel::MessageBox);
  EXPECT_FALSE(game.IsOpen(UIPanel::ResourceShop));
  EXPECT_EQ(game.TextOf("MessageBoxPanel/TitleLbl"), "Closed for now");
}

// Each entry's place is the value of the option with its id, so the order can change without a new build.
TEST_F(Hud, SideMenuIsInTheOrderOfItsOptions) {
  const std::map<std::string, int> ids{{"FlowerMissionBtn", 111}, {"SceneMissionBtn", 112}, {"OnlineItem", 113},
                                       {"SurveyItem", 114},       {"FaceBookItem", 115},    {"PartnerBtn", 116}};
  game.Start(Save::AfterTutorial);
  std::vector<int> keys;
  // A survey on offer goes to the end.
  for (const Ref<Node>& entry : game.Widget("LeftMenuGrid").Children()) {
    if (entry->Name() != "SurveyItem" || !entry->IsActiveSelf())
      keys.push_back(Options::GetIntOption(ids.at(entry->Name())));
  }
  // The condition counts as 0 or 1: all 6 entries are expected while no survey shows, and 5 when
  // one does.
  EXPECT_EQ(keys.size(), ids.size() - game.IsShown("SurveyItem"));
  EXPECT_TRUE(std::ranges::is_sorted(keys));
  // In a sorted list equal values stand side by side, so this finds two entries with the same
  // place, whose order would be left open.
  EXPECT_TRUE(std::ranges::adjacent_find(keys) == keys.end()) << "the options give no order";
}

TEST_F(Hud, AGainedBombFliesToItsButtonAndIsCountedThere) {
  game.Start(Save::AfterTutorial);
  const int bombs = game.Count(kHudBomb);
  EXPECT_EQ(ModuleTool::GetFlyTarget(kHudBomb), FlyTarget::Bomb);

  GameManager::AddItem(kHudBomb, 2, "test", /*showAnim=*/true, ItemFlyType::Drop);
  // The button keeps the old number while the icon is flying and adds both bombs once it has
  // landed.
  game.RunFor(0.5);
  EXPECT_EQ(game.TextOf("numTxt"), ToText(bombs));
  game.RunFor(2.5);
  EXPECT_EQ(game.TextOf("numTxt"), ToText(bombs + 2));
}

// The market stands on the home island only, and the way home is offered everywhere else.
TEST_F(Hud, AwayFromHomeTheMarketGivesWayToTheButtonHome) {
  game.Start(Save::AfterTutorial);
  EXPECT_TRUE(game.IsShown("ShopBtn"));
  EXPECT_FALSE(game.IsShown("BackToMainBtn"));

  // Scene 2 stands for being away; the button home must lead back to scene 1.
  game.TravelTo(2);
  EXPECT_FALSE(game.IsShown("ShopBtn"));
  game.Screenshot("hud_away");
  game.Tap("BackToMainBtn");
  game.RunFor(1);
  game.WaitForTheMap();
  EXPECT_EQ(GameManager::CurSceneID(), 1);
  EXPECT_TRUE(game.IsShown("ShopBtn"));
  EXPECT_FALSE(game.IsShown("BackToMainBtn"));
}

TEST_F(Hud, GiftBoxButtonCountsTheGiftsAndGoesWithTheLast) {
  // Two gifts wait in the record, and each claim takes one. After the first the button says 1;
  // after the second the panel closes by itself and the button goes.
  game.Start(Save::AfterTutorial, R"({"gift_bag": {"gift_bag_data": {"gift": [
      {"t": 1, "i": 201001, "c": 5}, {"t": 2, "i": 2, "c": 100}]}}})");
  EXPECT_EQ(game.TextOf("GiftBagBtn/GiftCnt"), "2");

  game.Tap("GiftBagBtn");
  game.WaitFor(UIPanel::GiftBag);
  game.RunFor(1);
  game.Tap("GiftBagPanel/ClaimBtn");
  game.RunFor(1);
  EXPECT_EQ(game.TextOf("GiftBagBtn/GiftCnt"), "1");
  game.Tap("GiftBagPanel/ClaimBtn");
  game.RunUntil([&] { return !game.IsOpen(UIPanel::GiftBag); }, /*seconds=*/5);
  game.RunFor(1);
  EXPECT_FALSE(game.IsShown("GiftBagBtn"));
}

// A new level's gold and diamonds come without icons, and are counted all the same.
TEST_F(Hud, CountersTakeInTheRewardsOfANewLevel) {
  game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 2, "exp": 0}}})");
  const int gold = game.Count(kGoldId);
  GameManager::AddItem(kExpId, 40, "test", /*showAnim=*/true, ItemFlyType::Drop);
  game.WaitFor(UIPanel::LevelUp);
  game.RunFor(1.5);
  game.Tap("LevelUpPanel/SellBtn");
  game.RunUntil([&] { return !game.IsOpen(UIPanel::LevelUp); });
  game.RunFor(1);

  // Shows that the new level really paid gold. Without it the counters could agree simply because
  // nothing had changed.
  ASSERT_GT(game.Count(kGoldId), gold);
  EXPECT_EQ(Shown("MainUIPanel/GoldTxt"), game.Count(kGoldId));
  EXPECT_EQ(Shown("MainUIPanel/DiamondTxt"), game.Count(kDiamondId));
  EXPECT_EQ(Shown("MainUIPanel/Top/PhyTxt"), game.Count(kPhyId));
}

// An item of the kind that is presented shows itself a moment after each gain.
// A common screen and a long one.
class HudOnTwoShapes : public HudOnScreens {
 protected:
  // Sets the window in the constructor, before any test body starts the game, so tests of this
  // suite need not do it themselves. It has its own list of shapes and does not run those of its
  // base.
  HudOnTwoShapes() { std::tie(game.window.width, game.window.height) = GetParam(); }

  void Look(std::string_view name) {
    // Puts the shape into the name so the pictures do not overwrite each other, as in
    // "hud_community_2400x1080".
    game.Screenshot(Format("{0}_{1}x{2}", name, game.window.width, game.window.height));
  }
};

INSTANTIATE_TEST_SUITE_P(Shapes, HudOnTwoShapes, testing::Values(std::pair(1280, 720), std::pair(2400, 1080)));

// A tutorial's reward and a purchase that is delivered again after a restart fly to no button.
TEST_P(HudOnTwoShapes, CountersTakeInGainsThatComeWithoutIcons) {
  game.Start(Save::AfterTutorial);
  const int gold = game.Count(kGoldId);
  const int diamonds = game.Count(kDiamondId);

  ItemHelper::NewHandAddItem(kGoldId, 50);
  ItemHelper::NewHandAddItem(kDiamondId, 3);
  // Two sources add up in the checks: gold 50 + 20 = 70 and diamonds 3 + 12 = 15. A counter that
  // misses either source shows a smaller number.
  CommonHelper::RepairOrder({MakeRef<SuperItem>(MissionRewardType::Money, kGoldId, 20),
                             MakeRef<SuperItem>(MissionRewardType::Money, kDiamondId, 12)});
  game.RunFor(1);
  Look("hud_iconless_gains");

  ASSERT_EQ(game.Count(kGoldId), gold + 70);
  ASSERT_EQ(game.Count(kDiamondId), diamonds + 15);
  EXPECT_FALSE(game.IsShown("FlyItem"));
  EXPECT_EQ(Shown("GoldTxt"), gold + 70);
  EXPECT_EQ(Shown("DiamondTxt"), diamonds + 15);
}

TEST_F(Hud, AnImportantFindIsPresentedAMomentAfterItCame) {
  game.Start(Save::AfterTutorial);
  GameManager::AddItem(kCompass, 1, "test");
  // The panel must still be closed at 1.2 seconds and open at 1.6, so its delay has to end between
  // the two.
  game.RunFor(1.2);
  EXPECT_FALSE(game.IsOpen(UIPanel::Important));
  game.RunFor(0.4);
  EXPECT_TRUE(game.IsOpen(UIPanel::Important));
  EXPECT_EQ(GameManager::GetUIDataModule().ItemDetailID, kCompass);
  game.RunFor(1);
  game.Screenshot("item_detail");

  UICollection::GetIns().CloseUI(UIPanel::Important, /*anim=*/false);
  // Plain wood is the counterexample: even two seconds later nothing is presented.
  GameManager::AddItem(kWood, 1, "test");
  game.RunFor(2);
  EXPECT_FALSE(game.IsOpen(UIPanel::Important));
}

// The community page opens and pays once, a day after the player joined.
TEST_P(HudOnTwoShapes, CommunityPageRewardIsOfferedADayInAndPaidOnce) {
  game.Start(Save::AfterTutorial);
  EXPECT_FALSE(game.IsShown("FaceBookItem"));
  const auto opened = std::make_shared<std::vector<std::string>>();
  // Takes the place of the real opener, so the tap leaves an address in the list and starts no
  // browser. The list is shared because the opener may outlive the test body.
  Application::SetUrlOpener(
      Callback<void(const std::string&)>([opened](const std::string& url) { opened->push_back(url); }));

  // One hour more than a day. The login after it lets the HUD take in the new time.
  game.SkipTime(25 * 3600);
  game.LogInAgain();
  game.RunFor(1);
  EXPECT_EQ(game.TextOf("FaceBookItem/NumTxt"), "5");
  Look("hud_community");
  const int diamonds = game.Count(kDiamondId);
  game.Tap("FaceBookImg");
  game.RunFor(0.2);
  EXPECT_FALSE(game.IsShown("FaceBookItem"));
  EXPECT_THAT(*opened, testing::ElementsAre(testing::StartsWith("https://")));

  // The 5 diamonds promised on the button must be there after another login, and the offer must
  // not return.
  game.LogInAgain();
  game.RunFor(1);
  EXPECT_EQ(game.Count(kDiamondId), diamonds + 5);
  EXPECT_FALSE(game.IsShown("FaceBookItem"));
}

TEST_F(Hud, ShowsItsArrowBuffsAndFeedTipForAWhile) {
  constexpr int kBuff = 900001;
  constexpr int kGrainFeeder = 202023;
  game.Start(Save::AfterTutorial);
  // Buff, arrow and feeder tip are brought up together, so that the picture shows the HUD at its
  // fullest.
  GameManager::AddBuff(kBuff, /*noPop=*/true);
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_REFRESH_BUFF);
  GetWayMoudule::Get().FindWays({.type = WayType::MainUI, .dataId = PointOutTarget::kBombButton});
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_BEFORE_FLY_FEEDER, kGrainFeeder);
  game.Tap("FoldBtn");
  game.Tap("HideBtn");
  game.RunFor(1);
  game.Screenshot("hud_busy");
  EXPECT_TRUE(game.IsShown("BuffGrid/BuffItem"));
  EXPECT_TRUE(game.IsShown("arrow_bomb/Arrow_UV"));
  EXPECT_TRUE(GameManager::GetUIDataModule().HideStatus);

  game.RunFor(5);
  // Six seconds after it was asked for, the arrow has to be gone without a tap.
  EXPECT_FALSE(game.IsShown("arrow_bomb/Arrow_UV"));
  // A start position is kept under its id and must be read back unchanged.
  ModuleTool::SetFlyStartPos(kBuff, {1, 2, 0});
  EXPECT_EQ(ModuleTool::GetFlyStartPos(kBuff), Vec3(1, 2, 0));
}

// Where a widget's rectangle lies on the screen, in pixels.
Rect OnScreen(engine::Node& widget) {
  const Rect local = widget.GetRectTransform()->LocalRect();
  const Vec2 corner = engine::Canvas::LocalToScreen(widget, local.Min());
  const Vec2 opposite = engine::Canvas::LocalToScreen(widget, local.Max());
  // Sorting the corners again keeps the rectangle valid if an axis runs the other way on the
  // screen: (10, 90) and (60, 40) become (10, 40) to (60, 90).
  return Rect::FromCorners(glm::min(corner, opposite), glm::max(corner, opposite));
}

// Brings the game into the state in which saving fails and checks the box that tells of it.
// StopSavingAndCloseTheBox comes first and returns the words; the test then taps the sign and
// passes those words to ExpectTheBoxAgain, which closes the box and leaves the sign showing.
class SaveSign : public Hud {
 protected:
  // A change that the disk refuses, as a disk that turned read-only refuses it, and the box that tells of it answered.
  // The words of the box.
  std::string StopSavingAndCloseTheBox() {
    // CI may not mount a disk to turn read-only under the game, so the backend's seam refuses every write to the save
    // with the errno of one; the words were watched on a real disk that turned read-only.
    game.Errors().Allow("保存 失败");
    // The fault lasts until it is cleared, so later tries to save fail as well and the sign has a
    // reason to stay.
    game.Backend().Inject(
        {.kind = backend::FaultKind::FailingWrites, .times = backend::Fault::kUntilCleared, .error = EROFS});
    // Cutting the tree is the change that has to be saved; the box appears only when that write is
    // refused.
    game.TapMapObject("oak1");
    game.Tap("ResourcePhyItem/BackImg");
    game.RunUntil([&] { return game.IsShown("MessageBoxPanel/ContentLbl"); }, 10);
    // Box and sign take turns: the sign waits until the box is closed.
    EXPECT_FALSE(game.IsShown("SaveSign"));
    const std::string words = game.TextOf("MessageBoxPanel/ContentLbl");

    game.Tap("MessageBoxPanel/OkBtn");
    // Long enough to show that the box does not come back by itself while saving goes on failing.
    game.RunFor(12);
    EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
    return words;
  }

  // To be called right after a tap on the sign. It compares the words with those of the first box,
  // so both must give the same advice.
  void ExpectTheBoxAgain(const std::string& words) {
    game.RunFor(1);
    EXPECT_EQ(game.TextOf("MessageBoxPanel/TitleLbl"), "Progress is not being saved");
    EXPECT_EQ(game.TextOf("MessageBoxPanel/ContentLbl"), words);
    EXPECT_FALSE(game.IsShown("SaveSign"));
    game.Tap("MessageBoxPanel/OkBtn");
    game.RunFor(1);
    EXPECT_TRUE(game.IsShown("SaveSign"));
  }
};

class SaveSignOnScreens : public SaveSign, public testing::WithParamInterface<std::pair<int, int>> {};

// The box tells the steps in the order that they are taken. Once it is closed, a sign under the strength bar says that
// nothing is saved, beside whatever else the HUD shows at the top, for as long as that lasts, and a tap on it shows the
// same box again. Once saving works again the news is told and the sign goes.
TEST_P(SaveSignOnScreens, StaysWhileNothingIsSavedAndATapShowsTheBoxAgain) {
  constexpr int kBuff = 900001;
  std::tie(game.window.width, game.window.height) = GetParam();
  game.Start(Save::AfterTutorial);
  // The buff and the unfolded menu fill the space around the sign, which makes the check for
  // overlaps below a hard one.
  GameManager::AddBuff(kBuff, /*noPop=*/true);
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_REFRESH_BUFF);
  game.Tap("FoldBtn");

  const std::string words = StopSavingAndCloseTheBox();
  EXPECT_THAT(words, AllOf(HasSubstr("lies on a disk that can only be read. With the game open, make "),
                           Not(HasSubstr("--data-dir"))));
  // Compares where the two steps stand in the text: the disk is made writable first, and the game
  // is kept open after that.
  EXPECT_LT(words.find("writable again"), words.find("Keep the game open"));
  engine::Node& sign = game.Widget("SaveSign");
  const Rect place = OnScreen(sign);
  // Cutting the sign's rectangle to the screen changes nothing only if all of it is on the screen.
  EXPECT_EQ(place.Intersection(Rect::FromCorners({0, 0}, engine::Screen::Size())), place);
  for (const char* neighbour :
       {"ExpBack", "BuffGrid", "PhyBack", "PhyIcon", "PhyAddBtn", "GoldBack", "DiamondBack", "SetBack", "FoldBtn"}) {
    EXPECT_FALSE(place.Overlaps(OnScreen(game.Widget(neighbour)))) << neighbour;
  }
  game.Screenshot(Format("hud_save_sign_{0}x{1}", game.window.width, game.window.height));

  game.Tap(sign);
  ExpectTheBoxAgain(words);

  // The backend's watch sees the disk take writes again on its own clock.
  game.Backend().ClearFaults();
  // Waits until no transaction is left, which means that the change refused earlier has gone
  // through, before the good news is looked for.
  game.RunUntilTheBackendLooks(TransactionManagerNew::IsIdle);
  game.RunFor(1);
  EXPECT_EQ(game.TextOf("MessageBoxPanel/TitleLbl"), "Saving works again");
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(1);
  EXPECT_FALSE(game.IsShown("SaveSign"));
}

// The shape of a laptop's window, and the smallest that the window may be made.
INSTANTIATE_TEST_SUITE_P(Shapes, SaveSignOnScreens,
                         testing::Values(std::pair(1280, 720), std::pair(1024, 768), std::pair(480, 270)));

// A lesson covers the HUD and takes every tap but the one that it asks for; the sign is read and tapped over its cover.
TEST_F(SaveSign, IsTappedOverALessonsCover) {
  // The lessons are on, and all of them are over.
  const int finished = (1 << (NewHandID::LIMIT_MAP + 1)) - 2;
  game.Start(Save::AfterTutorial, Format(R"({{"new_hand": {{"new_hand_data": {{"s": {0}}}}}}})", finished));
  const std::string words = StopSavingAndCloseTheBox();

  PopTaskManager::NewTask(PopTaskType::TaskNewHand, {.pint1 = NewHandID::LIMIT_MAP, .pint2 = 1, .obj1 = true});
  // The lesson comes through the popup queue, so the test has to wait until it is running before
  // its cover can be in the way.
  game.RunUntil(NewHandManager::IsGuilding, 10);
  game.RunFor(1);
  game.Screenshot("hud_save_sign_over_a_lesson");
  game.Tap("SaveSign");
  ExpectTheBoxAgain(words);
  // The tap on the sign must not count as an answer to the lesson, which still goes on.
  EXPECT_TRUE(NewHandManager::IsGuilding());
}

// A claim with the missions panel open that gains a level, by itself and with the story that the claim starts. The
// HUD stays open under both, so nothing but the arrival of the experience moves the star.
class StarAfterAClaim : public support::Scenario, public testing::WithParamInterface<bool> {};

TEST_P(StarAfterAClaim, ShowsTheNewLevelOnceTheRewardsHaveLanded) {
  const bool startsTheMillsStory = GetParam();
  // The two lists differ only in 280001. Left out, that story has not been played and starts with
  // the claim; listed, it is over and the level comes alone.
  const std::string playedStories = startsTheMillsStory ? "1;300002;300003;300004;300005;300006;300012;300013;"
                                                          "300014;300015;300016;"
                                                        : "1;280001;300002;300003;300004;300005;300006;300012;"
                                                          "300013;300014;300015;300016;";
  game.Start(support::Save::AfterTutorial, Format(R"({{"role": {{"role_data": {{"level": 3, "exp": 58}}}},
                "mission": {{"mission_list": {{"h": true, "101": {{"u": 101, "i": 10001, "s": 1}}}}}},
                "story": {{"story_data": {{"c": "{0}", "lps": 0}}}}}})",
                                                  playedStories));
  game.Tap("MissionBtn");
  game.WaitFor(UIPanel::Mission);
  game.RunFor(0.5);
  game.Tap("MissionItem/ClaimBtn");

  // The story is tapped through, before the level's box or after it.
  const auto tapThroughTheStory = [&] {
    if (game.IsOpen(UIPanel::StoryMask)) game.TapAt({640, 400});
  };
  // The comma makes each check tap the story on first and then ask for the level's box, so a story
  // that comes before the box cannot block the wait.
  game.RunUntil([&] { return tapThroughTheStory(), game.IsOpen(UIPanel::LevelUp); }, /*seconds=*/30);
  game.RunFor(1.5);
  game.Tap("LevelUpPanel/SellBtn");
  // The story may also come after the box, so it is tapped on here too, until both are closed and
  // the HUD shows.
  game.RunUntil([&] {
    tapThroughTheStory();
    return !game.IsOpen(UIPanel::LevelUp) && !game.IsOpen(UIPanel::StoryMask) && game.IsShown("MainUIPanel/LevelTxt");
  });
  game.RunFor(2);

  EXPECT_EQ(game.TextOf("MainUIPanel/LevelTxt"), "4");
  // The star is filled by the experience left over at level 4 as a part of what that level asks.
  // The cast keeps the fraction: 10 of 40 gives 0.25, where whole numbers would give 0.
  const float fill =
      static_cast<float>(GameManager::GetRoleModule().Exp()) / StaticDataFactory::findLevelUp(4)->getNeedExp();
  EXPECT_FLOAT_EQ(game.Widget("MainUIPanel/ExpBar").GetComponent<Image>()->FillAmount(), fill);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutAStory, StarAfterAClaim, testing::Bool());

}  // namespace
}  // namespace Tessel
