// The tutorial's steps that wait until their subject comes up.

#include <gtest/gtest.h>

#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/functions/FunctionType.h"
#include "game/inventory/gathering/MapItemResource.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/orders/board/OrderModule.h"
#include "game/orders/board/PlayerOrder.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"
#include "tests/support/GameDriver.h"
#include "tests/support/Newcomer.h"

namespace Tessel {
namespace {

constexpr int kNormalResource = 1001;
// Resources that first stood at this column or beyond are left standing by the bomb lesson.
constexpr int kBombColumn = 100;
// The sub types of what stands on the home island to clear: trees, undergrowth, rocks, clay mounds, ore rocks and
// crystals.
constexpr int kHomesClearings[] = {1, 2, 3, 11, 12, 13};
constexpr int kBerries = 201011;
constexpr int kPinewood = 2;
constexpr int kFrostIsle = 6;
// Starts with a comma because it follows the new_hand member. Its braces are single, as it is an
// argument of Format and not part of the pattern.
constexpr char kCompanionMet[] = R"(, "mission": {"mission_list": {"h": true, "1": {"u": 1, "i": 10005, "s": 3}}})";

// Each lesson starts from a save in which its step is still open, brings up the subject the step
// waits for, and lets the newcomer follow the guide. The small steps seen are compared as text,
// such as "12.1 12.2".
class Lessons : public support::Scenario {
 protected:
  // With the tutorial switched on, and the steps up to 13 finished but for one. `groups` are further members of the
  // save.
  void StartBefore(int step, std::string_view groups = {}) {
    // With LIMIT_MAP at 13, (1 << 14) - 2 = 16382 sets bits 1 to 13. Step 9 takes away 512 and
    // leaves 15870. Step 0 has no bit in the mask, so all thirteen stay finished. The reminders
    // numbered 21 to 24 lie above the mask and stay open.
    const int finished = ((1 << (NewHandID::LIMIT_MAP + 1)) - 2) & ~(1 << step);
    game.Start(support::Save::AfterTutorial,
               Format(R"({{"new_hand": {{"new_hand_data": {{"s": {0}}}}}{1}}})", finished, groups));
    game.RunFor(1);
    player.takesPictures = true;
  }

  // What was seen so far is thrown away, so the next TakeSeen lists only what is shown after the
  // login.
  void LeaveAt(const std::string& smallStep) {
    player.FollowTo(smallStep);
    player.TakeSeen();
    game.LogInAgain();
  }

  // Logs in first, so the step must be finished in the save and must not start its guide again.
  void ExpectFinished(int step) {
    game.LogInAgain();
    game.RunFor(1);
    EXPECT_TRUE(NewHandManager::CheckNewHandOver(step));
    EXPECT_FALSE(NewHandManager::IsGuilding());
  }

  // A reminder needs no answer.
  void WatchReminder(const std::string& smallStep) {
    EXPECT_EQ(player.Next(), smallStep);
    game.Screenshot("tutorial_" + smallStep);
  }

  // Sets the state directly, whatever the player's level would allow.
  static void Open(int scene) { GameManager::GetSceneModule().FindPassById(scene)->SetState(SceneState::Open); }

  // Answers the question before a voyage, if there is one.
  void ArriveAt(int scene) {
    // Gives the question time to appear, since its absence is accepted.
    game.RunFor(1);
    if (game.IsOpen(UIPanel::MessageBox)) game.Tap("OkBtn");
    game.RunUntil([=] { return GameManager::CurSceneID() == scene; });
    game.WaitForTheMap();
  }

  support::Newcomer player{game};
};

TEST_F(Lessons, TheChartLeadsToTheSecondIsland) {
  StartBefore(NewHandID::SWITCH_MAP, R"(, "func": {"function_open_data": {"f": 2039}})");
  Open(kPinewood);
  GameManager::SetFunctionOpen(FunctionType::Map);
  LeaveAt("9.2");
  player.FollowThrough("9.2");
  // The login sent this lesson back to its beginning, so 9.1 is shown a second time.
  EXPECT_EQ(player.TakeSeen(), "9.1 9.2");
  ArriveAt(kPinewood);
  ExpectFinished(NewHandID::SWITCH_MAP);
}

TEST_F(Lessons, APassingIslandIsPointedOut) {
  StartBefore(NewHandID::LIMIT_MAP);
  Open(kFrostIsle);
  LeaveAt("13.2");
  player.FollowThrough("13.2");
  EXPECT_EQ(player.TakeSeen(), "13.1 13.2");
  ArriveAt(kFrostIsle);
  ExpectFinished(NewHandID::LIMIT_MAP);
}

TEST_F(Lessons, TheFirstSpecialOrderIsExplained) {
  StartBefore(NewHandID::ORDER_SP);
  game.TapMapObject("board");
  game.Tap("RepaireBtn");
  game.RunFor(5);
  // The lesson waits for a special order, so the first one on the repaired board is turned into
  // one. The board must hold an order by now, which the five seconds above allow for.
  GameManager::GetOrderModule().GetOrdersByIdx(0)->SetGrade(OrderType::SpecialGrade);
  game.TapMapObject("board");
  player.FollowThrough("10.2");
  EXPECT_EQ(player.TakeSeen(), "10.1 10.2");
  ExpectFinished(NewHandID::ORDER_SP);
}

// The step is given up, and is not shown again at the next login.
TEST_F(Lessons, AStepWhoseSubjectIsGoneStaysOverAfterLoggingInAgain) {
  StartBefore(NewHandID::MARKET);
  // Ends any guide that is running, so that the small step pushed next is the one under test.
  NewHandManager::CloseNewHand();

  // There is no hen on the map for this small step to point at.
  NewHandManager::TryPushNewHand2TaskQueue(NewHandID::MARKET, 11, /*force=*/true, /*rightNow=*/true);
  game.RunFor(1);
  // Checked before the login as well as after it, so the step is known to be given up at once.
  EXPECT_TRUE(NewHandManager::CheckNewHandOver(NewHandID::MARKET));
  ExpectFinished(NewHandID::MARKET);
}

TEST_F(Lessons, TheFirstBombIsFree) {
  StartBefore(NewHandID::MAPBOMB);
  const int diamonds = game.Count(kDiamondId);
  for (const int subType : kHomesClearings) {
    for (const auto& resource : game.CurrentScene().FindResourceByTypeAndSubType(kNormalResource, subType)) {
      // Taking away the whole durability clears a resource without the player's work or energy.
      if (resource->OrginalColIndex() < kBombColumn) resource->SubDurability(resource->Durability());
    }
  }
  player.FollowThrough("11.1");
  game.RunUntil([&] { return !game.HasMapObject("bomb1"); });
  // Diamonds may come in on the way, but the bomb must not cost any.
  EXPECT_GE(game.Count(kDiamondId), diamonds);
  ExpectFinished(NewHandID::MAPBOMB);
}

TEST_F(Lessons, TheFirstCompanionIsInvitedAndTakenAlong) {
  StartBefore(NewHandID::PARTNER, kCompanionMet);
  ItemHelper::NewHandAddItem(kBerries, 20);
  player.FollowThrough("12.6");
  EXPECT_EQ(player.TakeSeen(), "12.1 12.2 12.3 12.4 12.5 12.6");
  ExpectFinished(NewHandID::PARTNER);
}

TEST_F(Lessons, AnInvitedCompanionIsStillTakenAlongAfterLoggingInAgain) {
  StartBefore(NewHandID::PARTNER, kCompanionMet);
  ItemHelper::NewHandAddItem(kBerries, 20);
  LeaveAt("12.3");
  player.FollowThrough("12.6");
  // Unlike the chart's lesson, this one goes on where it was left: the invitation holds, and 12.1
  // to 12.3 are not repeated.
  EXPECT_EQ(player.TakeSeen(), "12.4 12.5 12.6");
  ExpectFinished(NewHandID::PARTNER);
}

TEST_F(Lessons, ASowingMissionHasItsSeedShown) {
  StartBefore(0, R"(, "mission": {"mission_list": {"h": true, "1": {"u": 1, "i": 10003, "s": 2}}})");
  // The field must be idle for the sowing panel to open, and a state other than idle at the end
  // shows that the seed went in.
  game.MapObject("field1")->SetState(MapItemState::Idle);
  game.TapMapObject("field1");
  WatchReminder("23.1");
  // The path the guiding hand draws is used as the player's own drag.
  player.DragAlong(player.WatchTheHand());
  EXPECT_FALSE(NewHandManager::IsGuilding());
  EXPECT_NE(game.MapObject("field1")->State(), MapItemState::Idle);
}

TEST_F(Lessons, PanelsRemindABeginnerOfTheirGestures) {
  StartBefore(0, R"(, "bag": {"201021": {"n": 10}, "201025": {"n": 5}})");
  game.TapMapObject("windmill");
  WatchReminder("22.1");
  // This reminder goes away by itself within five seconds, with the panel still open.
  game.RunUntil([] { return !NewHandManager::IsGuilding(); }, 5);
  game.Tap("ProducePanel/CloseBtn");
  game.RunFor(1);

  game.TapMapObject("press");
  WatchReminder("21.1");
  game.Tap("ConvertPanel/CloseBtn");
  // Here closing the panel ends the reminder, and it does so without any time passing.
  EXPECT_FALSE(NewHandManager::IsGuilding());
  game.RunFor(1);

  // With no energy left, the attempt to work on the oak brings up the reminder instead.
  GameManager::ClearPhy();
  game.TapMapObject("oak1");
  game.RunFor(1);
  game.Tap("ResourcePhyItem/BackImg");
  WatchReminder("24.1");
  game.Tap("NewHandPanel/QueBtn");
  game.RunFor(2);
  game.Screenshot("tutorial_24.2");
  // The answer must not lead a beginner on to the shop.
  EXPECT_FALSE(game.IsOpen(UIPanel::ResourceShop));
  EXPECT_FALSE(NewHandManager::IsGuilding());
  EXPECT_EQ(NewHandManager::PhyNotEnoughGuideCnt(), 1);
}

}  // namespace
}  // namespace Tessel
