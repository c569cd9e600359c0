/*
 * Plays the mission system through a running game: a test starts a saved farm, acts by taps, item
 * gains or broadcast events, and then compares the mission module with what the widgets show.
 * Where a test needs particular missions, it writes them into the save as records, so the starting
 * state comes from the loader and not from setters. Missions are found by id in the module, and
 * conditions taken from them are watched while play changes their counts. A second login in the
 * middle of a test shows that a result was saved and is not repeated on loading. The banner tests
 * at the end also compare screen positions, raycasts and pixels, on two window sizes.
 */
#include <gtest/gtest.h>

#include "engine/render/Rendering.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/map/model/MapHelper.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionActionBase.h"
#include "game/missions/MissionEx.h"
#include "game/missions/MissionFactory.h"
#include "game/missions/MissionHelper.h"
#include "game/missions/MissionModule.h"
#include "game/missions/guides/AssistGuideManager.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Mission.h"
#include "game/staticdata/rows/MissionCondition.h"
#include "game/staticdata/schema/Column.h"
#include "game/ui/UIIds.h"
#include "game/world/scene/SceneInfo.h"
#include "tests/support/GameDriver.h"
#include "tests/support/Player.h"

namespace Tessel {
namespace {

using support::Save;

// These seven are mission ids. The same numbers stand as "i" in the saved records below, so a
// change here must be made there too.
constexpr int kClearUndergrowth = 10001;
constexpr int kTimber = 10002;
constexpr int kWheatMission = 10003;
constexpr int kRocks = 10004;
constexpr int kFlourMission = 10005;
constexpr int kBreadMission = 10007;
constexpr int kStores = 10009;
// Item ids, as taken by AddItem, UseItem and Count.
constexpr int kStone = 201002;
constexpr int kWheat = 201021;
constexpr int kFlour = 201041;

constexpr int kBomb = 202028;
// Receive rewrites this row and then creates kClearUndergrowth, so the two belong together: the
// helper works only while that mission takes its first condition from this row.
constexpr int kUndergrowthCondition = 290011;
constexpr int kStoneForRocks = 290042;
constexpr int kStoneForTheBakery = 295011;
// A scene id. Receive puts it into a condition's hint scene and also uses it to pick the mission
// list that it reads.
constexpr int kHome = 1;

// For what the sample world has no row for.
template <class T>
void SetCell(AbstractStaticData& row, std::string_view name, T value) {
  // Looks the column up by name and writes through the typed pointer that it holds. A name that
  // matches no column changes nothing and gives no error, so a misspelt one shows only in a later
  // expectation.
  for (const Column& column : row.Columns()) {
    // T must be exactly the type of the column, or std::get throws; that is why enum values are
    // cast to int before they come here.
    if (column.name == name) *std::get<T*>(column.field) = value;
  }
}

// The tag carries the subject of events such as a new level. Other events leave it at 0, and their
// subject is put into UIDataModule before the broadcast.
void Broadcast(int event, int tag = 0) {
  TesselGame::GetDataDispatcher().BroadcastData(event, tag);
}

// The lookups are static, so that a lambda without captures can use them as a condition for
// RunUntil.
class Missions : public support::Scenario {
 protected:
  // The records are members of the mission block.
  void StartWith(std::string_view records) {
    // Doubled braces come out of Format as single ones, and the records land behind "h", inside
    // mission_list. They must not be empty or end in a comma, or the JSON breaks. In a record "u"
    // is the unique id, "i" the mission id, "s" the state (2 reads back as Received, 3 as
    // Claimed), and "c1" and "c2" the counts of its conditions.
    game.Start(Save::AfterTutorial, Format(R"({{"mission": {{"mission_list": {{"h": true, {0}}}}}}})", records));
  }

  static MissionModule& Module() { return GameManager::GetMissionModule(); }
  // Gives an empty Ref when the module holds no such mission, which is how the tests check that
  // one is absent. A claimed main-line mission is absent in this sense too; IsMissionOver tells it
  // from one that was never given.
  static Ref<BaseMissionInfo> Held(int id) { return Module().FindMissionByID(id); }

  // A new mission that asks for two of something, and its condition.
  static Ref<MissionActionBase> Receive(MissionActionType type, int dataId, int sceneId) {
    // The row is static data shared by all missions that use it, so it has to be filled in before
    // AddMission creates the one that reads it.
    MissionCondition& row = *StaticDataFactory::findMissionCondition(kUndergrowthCondition);
    SetCell(row, "actionType", static_cast<int>(type));
    SetCell(row, "dataID", dataId);
    // Two, because counts stop at what is asked for. With one, a deed that counted wrongly and the
    // right one after it would both end at 1 and look correct.
    SetCell(row, "cnt", 2);
    SetCell(row, "hintSceneID", sceneId);
    // Forced because the tutorial save already holds this mission, and some tests call Receive
    // several times in a row.
    Module().AddMission(kClearUndergrowth, /*force=*/true);
    // The newest copy is the last in the list. A search by id could return an older mission with
    // the same number, whose condition was made from other values.
    return Module().GetMissionListByTypeAndSceneID(MissionType::Normal, kHome).back()->GetCondationByIndex(0);
  }

  // The panel counts as open before its rows have settled, so half a second passes before a caller
  // taps or measures them.
  void OpenPanel() {
    game.Tap("MissionBtn");
    game.WaitFor(UIPanel::Mission);
    game.RunFor(0.5);
  }

  // Presses the fold button without asking about the present state. Callers that can't be sure the
  // row is folded look for a visible QueBtn first.
  void Unfold(std::string_view row) {
    game.Tap(Format("{0}/FoldBtn", row));
    game.RunFor(0.5);
  }
};

TEST_F(Missions, TheHintLeadsToTheWorkAndTheClaimToTheNextMission) {
  game.Start(Save::AfterTutorial);
  ASSERT_TRUE(Held(kClearUndergrowth));

  // A farm played past the tutorial has had its first missions given: the panel adds them again only to a farm that
  // never had them, where they stood twice beside the one that the main line gave.
  OpenPanel();
  EXPECT_EQ(game.TextOf("MissionItem/MissionNameLbl"), "Room to breathe");
  EXPECT_FALSE(game.IsShown("MissionItem[1]"));
  // QueBtn is part of a condition, so seeing one means that the row already stands unfolded.
  if (!game.IsShown("QueBtn")) Unfold("MissionItem");
  game.TapAt(game.PlaceOf(game.Widget("MissionConditionItem")));
  EXPECT_FALSE(game.IsOpen(UIPanel::Mission));
  // The hint leaves the unique id of the object it chose in GetWayMoudule. Taking the object from
  // there lets the test follow the hint without knowing which bush it will be.
  const auto target = game.CurrentScene().FindItemByUniqueID(GetWayMoudule::Get().CurFindSpriteSpriteID());
  ASSERT_TRUE(target);

  game.RunFor(1);
  game.Screenshot("mission_hint");
  game.TapMapObject(target);
  game.RunUntil([&] { return Held(kClearUndergrowth)->GetCondationByIndex(0)->CurCnt() == 1; });
  // The state is read after a new login, so the completion must have reached the save. The next
  // mission is still absent at this point: completing isn't enough, it takes the claim.
  game.LogInAgain();
  ASSERT_EQ(Held(kClearUndergrowth)->State(), MissionState::Complete);
  EXPECT_FALSE(Held(kTimber));

  // Read before the claim, for the save's gold isn't known here. The same sum of 40 is expected
  // again after the login, so loading may not pay the reward twice.
  const int gold = game.Count(kGoldId);
  OpenPanel();
  game.Tap("MissionItem/ClaimBtn");
  game.RunUntil([] { return Module().IsMissionOver(kClearUndergrowth); });
  EXPECT_EQ(game.Count(kGoldId), gold + 40);

  game.LogInAgain();
  EXPECT_TRUE(Module().IsMissionOver(kClearUndergrowth));
  EXPECT_TRUE(Held(kTimber));
  EXPECT_EQ(game.Count(kGoldId), gold + 40);
}

// A person looks where the hint moved the camera, taps the rock that it lit and then its bubble: no building may hide
// the rock.
TEST_F(Missions, TheRocksHintLightsARockThatAPersonCanSeeAndBreak) {
  StartWith(R"("101": {"u": 101, "i": 10004, "s": 2})");
  OpenPanel();
  if (!game.IsShown("QueBtn")) Unfold("MissionItem");
  game.TapAsAPerson("MissionConditionItem/QueBtn");
  const auto rock = game.CurrentScene().FindItemByUniqueID(GetWayMoudule::Get().CurFindSpriteSpriteID());
  ASSERT_TRUE(rock);
  // Gives the camera a second to arrive. The place of the rock on screen is worked out afterwards
  // and would be wrong while the view still moves.
  game.RunFor(1);
  game.Screenshot("mission_rocks_hint");

  game.TapAsAPerson(game.PlaceOfMapObject(rock));
  game.TapAsAPerson("ResourcePhyItem/BackImg");
  game.RunUntil([&] { return Held(kRocks)->GetCondationByIndex(0)->CurCnt() == 1; });
}

// The stones lie in the fog up the north lane. A person who follows only the hint taps what it lights and then its
// bubble, again and again, until the fog has left them; and the counter moves with each thing cleared on the way.
TEST_F(Missions, TheMistHintLightsWhatBlocksTheLaneUntilTheStonesAreFound) {
  constexpr int kIntoTheMist = 10008;
  // Keeps a hint that never reaches the stones from looping for ever: rounds 0 to 7 may run, and a
  // ninth ends the test.
  constexpr int kMostBlockers = 8;
  StartWith(R"("101": {"u": 101, "i": 10008, "s": 2})");
  // Kept for the whole loop, which is possible because the test never logs in again; each round
  // reads the live count from the same object.
  const Ref<MissionActionBase> stones = Held(kIntoTheMist)->GetCondationByIndex(0);

  for (int blocker = 0; !stones->IsComplete(); ++blocker) {
    ASSERT_LT(blocker, kMostBlockers) << "the hint goes round in circles";
    OpenPanel();
    if (!game.IsShown("QueBtn")) Unfold("MissionItem");
    game.TapAsAPerson("MissionConditionItem/QueBtn");
    const auto lit = game.CurrentScene().FindItemByUniqueID(GetWayMoudule::Get().CurFindSpriteSpriteID());
    ASSERT_TRUE(lit) << "the hint lights nothing to clear";
    game.RunFor(1);
    game.Screenshot(Format("mission_mist_hint_{0}", blocker));

    // Taken before the taps, so that everything the clearing adds is measured against it.
    const int counted = stones->CurCnt();
    game.TapAsAPerson(game.PlaceOfMapObject(lit));
    game.TapAsAPerson("ResourcePhyItem/BackImg");
    // Waits for the object itself to go, since the count alone could not tell whether the lane is
    // open. Three more seconds then pass before the count is compared.
    game.RunUntil([&] { return !lit->Valid(); });
    game.RunFor(3);
    EXPECT_GT(stones->CurCnt(), counted) << "clearing resource " << lit->ID() << " left the counter where it was";
  }
}

TEST_F(Missions, RowsUnfoldOneAtATimeAndScrollIntoView) {
  // Row 1 is the wheat mission with its second condition at 1, and it is marked new. Row 0 is
  // ready to claim, and the other two give the list enough length to scroll.
  StartWith(R"("101": {"u": 101, "i": 10002, "s": 1, "c1": 2, "c2": 4},
               "102": {"u": 102, "i": 10003, "s": 2, "c1": 2, "c2": 1, "n": true},
               "103": {"u": 103, "i": 10009, "s": 2, "n": true},
               "104": {"u": 104, "i": 10006, "s": 2})");
  OpenPanel();
  game.Screenshot("mission_list");

  Unfold("MissionItem[1]");
  game.RunFor(1);
  game.Screenshot("mission_unfolded");
  // A folded row is 230 high, as the check after the next tap shows, so the conditions add 310
  // here.
  EXPECT_EQ(game.Widget("MissionItem[1]").GetRectTransform()->Height(), 540);
  // Index 1 counts through the conditions on show. With a single row unfolded it is that row's
  // second one, saved as "c2": 1 of the two it asks for.
  EXPECT_EQ(game.TextOf("MissionConditionItem[1]/CntLbl"), "1/2");
  EXPECT_FALSE(Held(kWheatMission)->IsNew());

  Unfold("MissionItem[2]");
  // Back at its folded height although nobody pressed its own button: unfolding row 2 folded it.
  EXPECT_EQ(game.Widget("MissionItem[1]").GetRectTransform()->Height(), 230);
  EXPECT_EQ(game.Widget("MissionItem[2]").GetRectTransform()->Height(), 710);
  // The upper edges must meet, which puts the unfolded row at the very top of the view.
  EXPECT_NEAR(game.Widget("MissionItem[2]").GetRectTransform()->WorldRect().Max().y,
              game.Widget("Scrollrect").GetRectTransform()->WorldRect().Max().y, 0.01);
}

TEST_F(Missions, AClaimTakesTheTappedMissionEvenIfItsRowIsReused) {
  StartWith(R"("101": {"u": 101, "i": 10004, "s": 2, "c1": 2}, "102": {"u": 102, "i": 10009, "s": 2})");
  // Leaves 13 stones whatever the save held: with 4 in the bag it adds 9. The mission takes 3, so
  // 10 must remain, and a second hand-over would show as fewer.
  GameManager::AddItem(kStone, 3 - game.Count(kStone) + 10, "test");
  ASSERT_EQ(Held(kRocks)->State(), MissionState::Complete);

  OpenPanel();
  game.Tap("MissionItem/ClaimBtn");
  // Called directly after the tap, so the mission list changes while the claim from the panel may
  // still be under way. The stores mission must come out of it still Received.
  Module().CompleteFirstMissionNotNext();
  game.RunFor(2);

  EXPECT_TRUE(Module().IsMissionOver(kRocks));
  EXPECT_EQ(game.Count(kStone), 10);
  EXPECT_EQ(Held(kStores)->State(), MissionState::Received);
}

TEST_F(Missions, GainsCountOnlyFromTheirOwnSource) {
  StartWith(R"("101": {"u": 101, "i": 10003, "s": 2}, "102": {"u": 102, "i": 10005, "s": 2})");
  const auto harvest = Held(kWheatMission)->FindAction(MissionActionType::Harvest);

  // The third argument names where the items came from. Mail adds them to the bag, but neither the
  // harvest nor the flour mission may take them for the player's own work.
  GameManager::AddItem(kWheat, 1, "mailreward");
  GameManager::AddItem(kFlour, 1, "mailreward");
  EXPECT_EQ(harvest->CurCnt(), 0);
  EXPECT_EQ(Held(kFlourMission)->State(), MissionState::Received);

  // Five are gained and the count ends at 2, the number asked for. The mission stays Received all
  // the same, because a further condition is still open.
  GameManager::AddItem(kWheat, 5, "cropGain");
  GameManager::AddItem(kFlour, 1, "Produce;7");
  EXPECT_EQ(harvest->CurCnt(), 2);
  EXPECT_EQ(Held(kWheatMission)->State(), MissionState::Received);
  EXPECT_EQ(Held(kFlourMission)->State(), MissionState::Complete);
}

// A mission that arrives while a completion waits to be announced makes no second banner.
TEST_F(Missions, TheButtonAnnouncesACompletionOnceAndThenPutsItsBannerAway) {
  StartWith(R"("101": {"u": 101, "i": 10004, "s": 2, "c1": 2})");
  GameManager::AddItem(kStone, 3, "test");
  ASSERT_EQ(Held(kRocks)->State(), MissionState::Complete);
  // The new mission comes 0.1 seconds after the completion, before the banner is out; the checks
  // follow 0.7 seconds later, with the banner on show.
  game.RunFor(0.1);
  Module().AddMission(kStores);
  game.RunFor(0.7);

  EXPECT_TRUE(game.IsShown("MissionBtn/GreenMask"));
  EXPECT_EQ(game.TextOf("MissionBtn/GreenLbl"), "Mission complete!");
  EXPECT_TRUE(game.IsShown("MissionBtn/DouGouImg"));
  EXPECT_TRUE(game.IsShown("MissionBtn/TaskRedImg"));
  game.Screenshot("mission_banner");

  // Six seconds outlast the banner. The DouGouImg mark has to stay, since the completed mission
  // has still not been claimed.
  game.RunFor(6);
  EXPECT_FALSE(game.IsShown("MissionBtn/GreenMask"));
  EXPECT_TRUE(game.IsShown("MissionBtn/DouGouImg"));
}

TEST_F(Missions, AClaimTakesItsBannerBackAndTheMissionItBringsSlidesItOutAgain) {
  constexpr int kColdOven = 10011;
  StartWith(R"("101": {"u": 101, "i": 10005, "s": 2})");
  GameManager::AddItem(kFlour, 1, "Produce;7");
  game.RunFor(1);
  ASSERT_EQ(game.TextOf("MissionBtn/GreenLbl"), "Mission complete!");
  // The resting place of the banner, measured while it is fully out. Both later positions are
  // compared with it, so the test needs no fixed coordinates.
  const float shownX = game.Widget("MissionBtn/GreenImg").LocalPosition().x;

  // Claims through the mission itself, with no panel opened, so nothing but the button reacts on
  // screen.
  Held(kFlourMission)->TryComplete("test");
  // A quarter of a second falls inside the slide: the banner has begun to move left but is not yet
  // out again. A longer wait would miss the movement and find it back at rest.
  game.RunFor(0.25);
  EXPECT_LT(game.Widget("MissionBtn/GreenImg").LocalPosition().x, shownX - 1);

  // The news came while the completion was on show, so the banner keeps the completion's words.
  game.RunFor(1);
  ASSERT_TRUE(Held(kColdOven));
  EXPECT_TRUE(game.IsShown("MissionBtn/GreenMask"));
  EXPECT_NEAR(game.Widget("MissionBtn/GreenImg").LocalPosition().x, shownX, 0.01);
  EXPECT_EQ(game.TextOf("MissionBtn/GreenLbl"), "Mission complete!");
  EXPECT_TRUE(game.IsShown("MissionBtn/TaskRedImg"));
  // Nothing is left to claim, so the mark of a completed mission goes, while TaskRedImg stays for
  // the one that has just arrived.
  EXPECT_FALSE(game.IsShown("MissionBtn/DouGouImg"));
}

TEST_F(Missions, WithdrawnMissionsLeaveWithoutCountingAsFinished) {
  StartWith(R"("101": {"u": 101, "i": 10002, "s": 2}, "102": {"u": 102, "i": 10007, "s": 2})");
  MissionHelper::RemoveMissionByList({Held(kBreadMission)}, "activityClose");
  // The mission is looked up two frames after the call, not at once. The login that follows then
  // shows that it is gone from the save as well and that the timber mission was left alone.
  game.RunFrames(2);
  EXPECT_FALSE(Held(kBreadMission));

  game.LogInAgain();
  EXPECT_FALSE(Held(kBreadMission));
  EXPECT_FALSE(Module().IsMissionOver(kBreadMission));
  EXPECT_TRUE(Held(kTimber));
}

// A claimed record of the main line only marks its mission finished; a festival's stays until the festival ends.
TEST_F(Missions, SavedRecordsComeBackAsTheyWereLeft) {
  constexpr int kFestivalTask = 350101;
  // "vd" decides whether a record comes back: 150 has true and is dropped, while false and a plain
  // 0 both keep theirs. The records stand out of numerical order on purpose of the last check,
  // which depends on the highest number.
  StartWith(R"("101": {"u": 101, "i": 10002, "s": 3},
               "205": {"u": 205, "i": 350101, "s": 3, "vd": false},
               "150": {"u": 150, "i": 10004, "s": 2, "vd": true},
               "151": {"u": 151, "i": 10003, "s": 2, "vd": 0, "n": true, "c1": 1},
               "152": {"u": 152, "i": 10005, "s": 2, "c1": 1})");

  EXPECT_TRUE(Module().IsMissionOver(kTimber));
  EXPECT_FALSE(Module().FindMissionByUID(101));
  ASSERT_TRUE(Held(kFestivalTask));
  EXPECT_EQ(Held(kFestivalTask)->State(), MissionState::Claimed);
  EXPECT_FALSE(Held(350102)) << "the festival's tasks were given again";
  EXPECT_FALSE(Module().FindMissionByUID(150));

  ASSERT_TRUE(Held(kWheatMission));
  EXPECT_TRUE(Held(kWheatMission)->IsNew());
  EXPECT_EQ(Held(kWheatMission)->GetCondationByIndex(0)->CurCnt(), 1);
  // Saved as state 2 but with its count full, so loading has to work the state out from the counts
  // and not just copy it.
  EXPECT_EQ(Held(kFlourMission)->State(), MissionState::Complete);

  // The withdrawn follow-up of a finished mission is given anew, under a number that no saved record has.
  ASSERT_TRUE(Held(kRocks));
  // The highest number in the save is 205, so the next is 206. Neither the claimed 101 nor the
  // dropped 150 is handed out again.
  EXPECT_EQ(Held(kRocks)->UniqueID(), 206);
}

TEST_F(Missions, EveryConditionOfTheMainLineHasAWay) {
  game.Start(Save::AfterTutorial);
  for (const auto& [id, row] : MissionEx::MainMissionDic()) {
    // A hint is tried on the map that is loaded, so missions set in another scene are passed over.
    if (row->getScene() != GameManager::CurSceneID()) continue;

    // Made by the factory and never added to the module, so the walk over the main line leaves the
    // player's own missions as they are.
    const Ref<BaseMissionInfo> mission = MissionFactory::CreateMission(id, /*uid=*/0);
    for (const auto& action : mission->AllCondation()) {
      // The flag is true only for conditions whose hint type says that their target lies in the
      // fog.
      EXPECT_TRUE(action->TryFind(action->HintType() == MissionActionBase::kHintInFog)) << action->ID();
      EXPECT_FALSE(action->Icon().empty()) << action->ID();
      game.RunFrames(2);
    }
  }
}

// Before any mission leads into the fog, the farm is all that a newcomer can see. Twice what the missions hand in
// leaves room for the orders of those levels, which ask for stone too, and for a clay mound broken for the rocks.
TEST_F(Missions, TheOpenFarmHoldsInSightTheStoneThatTheFirstMissionsAskFor) {
  // A second point to try, 0.4 above the bottom of a rock. A rock counts as tappable if either
  // this or its middle can be reached.
  constexpr Vec3 kFoot{0, 0.4f, 0};
  game.Start(Save::AfterTutorial);
  const int asked = StaticDataFactory::findMissionCondition(kStoneForRocks)->getCnt() +
                    StaticDataFactory::findMissionCondition(kStoneForTheBakery)->getCnt();

  int inSight = 0;
  for (const auto& [id, sprite] : MapHelper::GetSpriteInfoDicByType(MSpriteType::MapRes)) {
    const auto rock = game.CurrentScene().FindItemByUniqueID(id, MSpriteType::MapRes).As<MapItemResource>();
    // Passes over objects that aren't resources, ones whose first drop is something else, and
    // rocks still in fog, which a newcomer can't work on.
    if (!rock || rock->FirstDropID() != kStone || sprite->IsInFog()) continue;

    // The test for a tap works on screen positions, so each rock is brought into view first and
    // two frames go by before its points are projected.
    game.LookAt(rock->MidPos());
    game.RunFrames(2);
    const bool tappable = support::GameDriver::Reaches(game.OnScreen(rock->MidPos()), *rock) ||
                          support::GameDriver::Reaches(game.OnScreen(rock->BottomPos() + kFoot), *rock);
    EXPECT_TRUE(tappable) << "something stands in front of rock " << id;
    // A blocked rock has already failed the test; leaving it out also keeps the sum to stones that
    // can really be fetched.
    if (!tappable) continue;

    // A rock may drop other things beside stone, so the amounts are added drop by drop. If the two
    // conditions asked for 3 and 5, the sum would have to reach 16.
    for (const DropItem& drop : rock->BaseDropList()) inSight += drop.ItemId() == kStone ? drop.Count() : 0;
  }
  EXPECT_GE(inSight, 2 * asked);
}

TEST_F(Missions, AnEmptyTypeShowsNoRowsOfTheLastOne) {
  game.Start(Save::AfterTutorial);
  OpenPanel();
  // Switches the open panel to a type that has no missions, so rows filled a moment ago have to be
  // hidden again.
  Module().RefreshMissionList(MissionType::Activity);
  game.RunFor(0.5);

  EXPECT_FALSE(game.IsShown("MissionItem"));
  EXPECT_TRUE(game.IsShown("NoMissionLbl"));
  game.Screenshot("mission_none");
}

TEST_F(Missions, TheAssistantLeadsToAWaitingRewardAndCountsItsLessons) {
  StartWith(R"("101": {"u": 101, "i": 10001, "s": 1, "c1": 2})");
  // Nothing asks the assistant for help here; it has to pick the finished mission by itself as
  // time passes.
  game.RunUntil([] { return AssistGuideManager::CurGuideMissionID() == kClearUndergrowth; });
  EXPECT_TRUE(game.IsShown("MissionBtn/MissionArrow"));

  OpenPanel();
  EXPECT_TRUE(game.IsShown("RewardPart/Arrow"));
  game.Screenshot("mission_assistant");
  game.Tap("MissionPanel/CloseBtn");

  // One lesson leaves a further one allowed, the second uses them up. The answer after the second
  // is read only after a login, so the count must be in the save.
  AssistGuideManager::AddGuideTimes(AssistGuideConst::EXCHANGE);
  EXPECT_TRUE(AssistGuideManager::GetCanGuide(AssistGuideConst::EXCHANGE));
  AssistGuideManager::AddGuideTimes(AssistGuideConst::EXCHANGE);
  game.LogInAgain();
  EXPECT_FALSE(AssistGuideManager::GetCanGuide(AssistGuideConst::EXCHANGE));
}

// The arrow bobs towards the way to the work, and neither it nor the description may hide the count.
TEST_F(Missions, TheAssistantPointsAtTheWayToAConditionAndLeavesItsCountInSight) {
  StartWith(R"("101": {"u": 101, "i": 10002, "s": 2, "c1": 1})");
  game.RunUntil([] { return AssistGuideManager::CurGuideMissionID() == kTimber; }, 120);
  OpenPanel();
  ASSERT_TRUE(game.IsShown("MissionConditionItem/Arrow_UV"));
  game.Screenshot("mission_condition_arrow");
  EXPECT_EQ(game.TextOf("MissionConditionItem/CntLbl"), "1/2");

  // Measures afresh at each call, because the arrow moves. The rectangle of the button is taken
  // once, as it stands still.
  const auto rectOf = [&](std::string_view part) {
    return game.Widget(Format("MissionConditionItem/{0}", part)).GetRectTransform()->WorldRect();
  };
  const Rect way = rectOf("QueBtn");
  // Thirty frames in a row, since a single one could catch the arrow at a harmless point of its
  // swing.
  for (int frame = 0; frame < 30; ++frame) {
    const Rect arrow = rectOf("Arrow_UV/Tip");
    EXPECT_FALSE(arrow.Overlaps(rectOf("CntLbl"))) << "frame " << frame;
    // The tip may reach at most one unit past the left edge of the button.
    EXPECT_LE(arrow.Max().x, way.Min().x + 1) << "frame " << frame;
    EXPECT_NEAR(arrow.Center().y, way.Center().y, 1);
    game.RunFrames(1);
  }
  EXPECT_FALSE(rectOf("DescLbl").Overlaps(rectOf("CntLbl")));

  game.Tap("MissionConditionItem/QueBtn");
  EXPECT_FALSE(game.IsOpen(UIPanel::Mission));
}

TEST_F(Missions, MaterialsSpentBeforeTheClaimMustBeGatheredAgain) {
  StartWith(R"("101": {"u": 101, "i": 10004, "s": 2, "c1": 2})");
  GameManager::AddItem(kStone, 3, "test");
  // Spends all stones after the mission was complete. The claim must notice this and send the
  // mission back to Received, without finishing it.
  GameManager::UseItem(kStone, game.Count(kStone), "test");

  OpenPanel();
  game.Tap("MissionItem/ClaimBtn");
  game.RunFor(1);
  game.Screenshot("mission_materials_spent");
  ASSERT_TRUE(Held(kRocks));
  EXPECT_EQ(Held(kRocks)->State(), MissionState::Received);

  GameManager::AddItem(kStone, 3, "test");
  game.RunFor(1);
  game.Tap("MissionItem/ClaimBtn");
  game.RunUntil([] { return Module().IsMissionOver(kRocks); }, 3);
  // Three stones were gathered again and three are gone: the refused claim took nothing in
  // advance, and the accepted one took its price once.
  EXPECT_EQ(game.Count(kStone), 0);
}

TEST_F(Missions, AClaimGoesThroughWhenTheBackdropClosesThePanelOverIt) {
  StartWith(R"("101": {"u": 101, "i": 10002, "s": 1, "c1": 2, "c2": 4})");
  OpenPanel();
  game.Tap("MissionItem/ClaimBtn");
  // A point near the left edge, tapped straight after the claim, so the panel closes while the
  // claim may still be running.
  game.TapAt({20, 360});
  game.RunFor(3);
  EXPECT_FALSE(game.IsOpen(UIPanel::Mission));
  EXPECT_TRUE(Module().IsMissionOver(kTimber));
}

TEST_F(Missions, TheRarerKindsCountOnlyTheirOwnSubject) {
  game.Start(Save::AfterTutorial);
  UIDataModule& last = GameManager::GetUIDataModule();
  // Builds a deed that stores the subject and then announces it. The field is captured by
  // reference, which holds because it lives in the module; the event is copied, as the parameter
  // ends with this call.
  const auto report = [](int& field, int event) {
    return [&field, event](int id) {
      field = id;
      Broadcast(event);
    };
  };
  const auto clearTagged = [&](int id) {
    // For the bomb the tag reads "m202028;1".
    last.ClearResourceTag = Format("m{0};1", id);
    Broadcast(GameEvents::EVENT_MAP_CLEAR_RESOURCE);
  };

  using enum MissionActionType;
  const std::pair<MissionActionType, std::function<void(int)>> deeds[] = {
      {Produce, report(last.ProduceID, GameEvents::EVENT_MACHINE_ADD_RECIPE)},
      {Buy, report(last.BuyBuildingID, GameEvents::EVENT_BUY_FROM_MARKET)},
      {Exchange, report(last.ReceiveCollections, GameEvents::EVENT_GET_SHOUCANG_REWARD)},
      {Hunt, report(last.HuntingResID, GameEvents::EVENT_HUNTING_OVER)},
      {ClearTag, clearTagged},
      {Turn, [](int id) { GameManager::AddItem(id, 1, "Exchange;1"); }},
      {UseTool, [](int id) { GameManager::UseItem(id, 1, "UseBoom"); }},
  };
  // One of each in the bag, so that the UseTool deed has something to use up.
  for (const int id : {kStone, kBomb}) GameManager::AddItem(id, 1, "test");
  for (const auto& [type, perform] : deeds) {
    const Ref<MissionActionBase> action = Receive(type, kBomb, /*sceneId=*/0);
    // The wrong subject goes first and the right one second. A count of 2 would mean that both
    // were taken, and 0 that neither was.
    perform(kStone);
    perform(kBomb);
    EXPECT_EQ(action->CurCnt(), 1) << static_cast<int>(type);
  }
}

TEST_F(Missions, ATargetThatIsNotOnItsMapCountsAsDone) {
  // An id that no object on the map carries.
  constexpr int kNothing = 987;
  game.Start(Save::AfterTutorial);

  using enum MissionActionType;
  for (const MissionActionType type : {Repair, Clear, OpenChest, ClearTag, Hunt}) {
    EXPECT_TRUE(Receive(type, kNothing, kHome)->IsComplete()) << static_cast<int>(type);
    // Each forced completion logs one error. Taking it here checks that it appeared exactly once
    // for this kind.
    EXPECT_EQ(game.Errors().Take("强制置为完成"), 1);
  }
}

// The first mission asks for a bush; the player clears a tree and a rock first.
TEST_F(Missions, AClearCountsOnlyTheKindThatItAsksFor) {
  constexpr int kClearable = 1001;
  game.Start(Save::AfterTutorial);
  const Ref<MissionActionBase> bushes = Held(kClearUndergrowth)->GetCondationByIndex(0);
  support::Player player{game};
  const auto clearOne = [&](int subType) {
    for (const Ref<MapItemResource>& resource : game.CurrentScene().FindResourceByTypeAndSubType(kClearable, subType)) {
      // Clears the first object that stands outside the fog and stops there. If there is none, the
      // test fails with a message, so an unchanged count can't pass for a correct one.
      if (!resource->MsInfo()->IsInFog()) return player.Clear(resource);
    }
    game.Fail(Format("no object of sub type {0} stands in the open", subType));
  };

  clearOne(/*trees=*/1);
  clearOne(/*rocks=*/3);
  EXPECT_EQ(bushes->CurCnt(), 0);
  EXPECT_NE(Held(kClearUndergrowth)->State(), MissionState::Complete);

  clearOne(/*bushes=*/2);
  EXPECT_EQ(Held(kClearUndergrowth)->State(), MissionState::Complete);
}

// Leaving takes the map's objects away one by one, and the last to go may be one whose clearing was paid for.
TEST_F(Missions, AClearThatLeavingCutsShortCountsAndNoMore) {
  constexpr int kClearable = 1001;
  constexpr int kBushes = 2;
  constexpr int kPinewood = 2;
  game.Start(Save::AfterTutorial);
  const Ref<MissionActionBase> action = Receive(MissionActionType::Clear, kBushes, kHome);
  const Ref<MapItemResource> last = game.CurrentScene().FindResourceByTypeAndSubType(kClearable, kBushes).back();
  // Puts the bush by hand into the state of a clearing under way, so that leaving interrupts it at
  // a known point.
  last->SetLastCollectDur(last->Durability());
  last->IsCollecting = true;

  game.TravelTo(kPinewood);
  // One exactly: the started clearing isn't lost, and the other bushes that vanish with the map
  // aren't counted as cleared.
  EXPECT_EQ(action->CurCnt(), 1);
}

TEST_F(Missions, LevelsAndMapPointsBringTheMissionsThatWaitForThem) {
  constexpr int kLevel = 9;
  constexpr int kPoint = 987;
  game.Start(Save::AfterTutorial);
  // The first number of a trigger is its kind, 1 for a level and 2 for a map point, and the second
  // its value. The login comes after these writes so that the missions are set up with them.
  SetCell(*StaticDataFactory::findMission(kBreadMission), "trigger", std::vector{1, kLevel});
  SetCell(*StaticDataFactory::findMission(kStores), "trigger", std::vector{2, kPoint});
  game.LogInAgain();

  // Sends the number 9 as a map point. It equals the level that the bread mission waits for, but
  // the kind differs, so nothing may arrive.
  Broadcast(GameEvents::EVENT_UNLOCK_MAP_POINT, kLevel);
  EXPECT_FALSE(Held(kBreadMission) || Held(kStores));
  Broadcast(GameEvents::EVENT_UNLOCK_MAP_POINT, kPoint);
  Broadcast(GameEvents::EVENT_UPDATE_LEVEL, kLevel);
  EXPECT_TRUE(Held(kBreadMission) && Held(kStores));
}

TEST_F(Missions, ALoopOfFinishedMissionsEndsTheMainLine) {
  StartWith(R"("101": {"u": 101, "i": 10001, "s": 3}, "102": {"u": 102, "i": 10002, "s": 1, "c1": 2, "c2": 4})");
  // Makes the timber mission lead back to one that is already finished. The chain has to end
  // there, neither giving that mission again nor going round for ever.
  SetCell(*StaticDataFactory::findMission(kTimber), "nextMissionArr", std::vector{kClearUndergrowth});
  Held(kTimber)->TryComplete("test");
  game.RunFrames(2);
  EXPECT_FALSE(Module().HasMission(MissionType::Normal));
}

TEST_F(Missions, ACharacterWearsABubbleUntilItHasBeenTalkedTo) {
  StartWith(R"("101": {"u": 101, "i": 10002, "s": 2})");
  const auto character = game.CurrentScene().GetMainPlayer(/*needCreate=*/false, /*needShow=*/false);
  // The tag is "talk" with the data id of the condition behind it, which makes this character the
  // one that the mission means.
  character->MsInfo()->SetTag("talk7");
  const Ref<MissionActionBase> talk = Receive(MissionActionType::Talk, 7, kHome);
  // The character was on the map before the mission came, so its bubble is brought up to date by
  // hand.
  character->RefreshMissionPaoPaoUI();
  game.RunFor(1);
  game.Screenshot("mission_talk");

  // One tap for each talk asked for, two with the count that Receive sets.
  for (int i = 0; i < talk->Cnt(); ++i) game.Tap("MissionPaoPaoItem/BackImg");
  game.RunFor(1);
  EXPECT_TRUE(talk->IsComplete());
  EXPECT_FALSE(game.IsShown("MissionPaoPaoItem"));
}

// The banner that slides out of a mission button lies over whatever it crosses, on either shape of screen.
class MissionBanner : public Missions, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  // Sets the window size in the constructor, which runs before the test body starts the game.
  MissionBanner() { std::tie(game.window.width, game.window.height) = GetParam(); }

  void Look(std::string_view name) {
    // The size is part of the name, so that the two runs of a test don't overwrite each other's
    // pictures.
    game.Screenshot(Format("{0}_{1}x{2}", name, game.window.width, game.window.height));
  }

  // On screen, the middle of where the shown banner of the button and the widget overlap.
  std::optional<Vec2> OverBanner(std::string_view button, const Node& widget) {
    Node& banner = game.Widget(Format("{0}/GreenImg", button));
    // Begins with the mask, as only the part of the banner inside it is visible, and cuts this
    // down by the banner and then the widget. Across the screen, a mask from 0 to 100, a banner
    // from 20 to 150 and a widget from 80 to 200 leave 80 to 100, with the middle at 90.
    Rect common = game.Widget(Format("{0}/GreenMask", button)).GetRectTransform()->WorldRect();
    for (const Node* node : std::initializer_list<const Node*>{&banner, &widget}) {
      const Rect own = node->GetRectTransform()->WorldRect();
      if (!common.Overlaps(own)) return std::nullopt;
      common = common.Intersection(own);
    }
    // The middle gets the banner's depth so that it lies in the banner's plane, and goes through
    // its local space to the screen.
    return Canvas::LocalToScreen(banner, Vec2(banner.ToLocal(Vec3(common.Center(), banner.Position().z))));
  }

  static Color32 PixelAt(const Bitmap& picture, Vec2 point) {
    // Screen points count from the bottom and picture rows from the top. At a height of 720, y =
    // 0.5 gives row 719 and y = 719.5 gives row 0.
    return picture.At(FloorToInt(point.x), picture.Height() - 1 - FloorToInt(point.y));
  }
};

INSTANTIATE_TEST_SUITE_P(Shapes, MissionBanner, testing::Values(std::pair(1280, 720), std::pair(2400, 1080)));

TEST_P(MissionBanner, OnTheFestivalIslandItLiesOverTheNextEntryOfTheMenu) {
  constexpr int kFestivalIsland = 5;
  constexpr int kFestivalTask = 350102;
  game.Start(Save::AfterTutorial, R"({"role": {"role_data": {"level": 7}}})");
  game.TravelTo(kFestivalIsland);
  game.RunFor(2);
  // The island may welcome the player with an offer first.
  if (game.IsOpen(UIPanel::DiscountPro)) {
    game.Tap("DiscountProPanel/CloseBtn");
    game.RunUntil([&] { return !game.IsOpen(UIPanel::DiscountPro); });
  }
  // Completes the task directly, since only the banner matters here and not the work that leads to
  // it.
  Held(kFestivalTask)->SetState(MissionState::Complete);
  game.RunFor(1);
  ASSERT_TRUE(game.IsShown("FlowerMissionBtn/GreenMask"));
  Look("festival_banner");

  std::optional<Vec2> crossing;
  for (const Ref<Node>& entry : game.Widget("LeftMenuGrid").Children()) {
    // Takes the first visible entry that the banner really crosses; the button itself is left out
    // because its own banner would overlap it.
    if (!crossing && entry->IsActiveInHierarchy() && entry->Name() != "FlowerMissionBtn") {
      crossing = OverBanner("FlowerMissionBtn", *entry);
    }
  }
  ASSERT_TRUE(crossing) << "the banner crosses no other entry of the menu";
  const Handle<Node> hit = EventSystem::Raycast(*crossing);
  ASSERT_TRUE(hit);
  EXPECT_TRUE(hit->IsInside(game.Widget("FlowerMissionBtn/GreenImg"))) << hit->FullPath();

  game.RunFor(6);
  EXPECT_FALSE(game.IsShown("FlowerMissionBtn/GreenMask"));
  // The same point must answer differently once the banner has gone, which shows that it was the
  // banner that caught the earlier ray.
  EXPECT_NE(EventSystem::Raycast(*crossing), hit);
}

TEST_P(MissionBanner, TheAssistantsArrowGivesWayToIt) {
  if (__has_feature(address_sanitizer)) GTEST_SKIP() << "nothing is drawn under the sanitizers";
  StartWith(R"("101": {"u": 101, "i": 10004, "s": 2, "c1": 2})");
  GameManager::AddItem(kStone, 3, "test");
  game.RunFor(1);
  ASSERT_TRUE(game.IsShown("MissionBtn/GreenMask"));
  // The point to compare depends on where the arrow will lie, so the whole frame is kept and its
  // pixel is read later.
  const Bitmap withoutArrow = Rendering::CaptureFrame();

  Broadcast(GameEvents::EVENT_SHOW_MISSION_ARROW);
  game.RunFor(1);
  const std::optional<Vec2> covered = OverBanner("MissionBtn", game.Widget("MissionArrow/Pointer"));
  ASSERT_TRUE(covered) << "the arrow lies away from the banner";
  Look("mission_banner_arrow");
  // Equal colours with and without the arrow mean that the banner is drawn over it at a point
  // where both lie.
  EXPECT_EQ(PixelAt(Rendering::CaptureFrame(), *covered), PixelAt(withoutArrow, *covered));
}

}  // namespace
}  // namespace Tessel
