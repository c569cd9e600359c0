#include <gtest/gtest.h>

#include "engine/scene/RectTransform.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/mapitems/MapItemBase.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionActionBase.h"
#include "game/missions/MissionEx.h"
#include "game/missions/MissionFactory.h"
#include "game/missions/MissionHelper.h"
#include "game/missions/MissionModule.h"
#include "game/missions/guides/AssistGuideManager.h"
#include "game/staticdata/rows/Mission.h"
#include "game/ui/UIIds.h"
#include "game/world/scene/SceneInfo.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

using support::Save;

constexpr int kClearUndergrowth = 10001;
constexpr int kTimber = 10002;
constexpr int kWheatMission = 10003;
constexpr int kRocks = 10004;
constexpr int kFlourMission = 10005;
constexpr int kBreadMission = 10007;
constexpr int kStores = 10009;
constexpr int kStone = 201002;
constexpr int kWheat = 201021;
constexpr int kFlour = 201041;

class Missions : public support::Scenario {
 protected:
  // The records are members of the mission block.
  void StartWith(std::string_view records) {
    game.Start(Save::AfterTutorial, Format(R"({{"mission": {{"mission_list": {{"h": true, {0}}}}}}})", records));
  }

  static MissionModule& Module() { return GameManager::GetMissionModule(); }
  static Ref<BaseMissionInfo> Held(int id) { return Module().FindMissionByID(id); }

  void OpenPanel() {
    game.Tap("MissionBtn");
    game.WaitFor(UIPanel::Mission);
    game.RunFor(0.5);
  }

  void Unfold(std::string_view row) {
    game.Tap(Format("{0}/FoldBtn", row));
    game.RunFor(0.5);
  }
};

TEST_F(Missions, TheHintLeadsToTheWorkAndTheClaimToTheNextMission) {
  game.Start(Save::AfterTutorial);
  ASSERT_TRUE(Held(kClearUndergrowth));

  OpenPanel();
  if (!game.IsShown("QueBtn")) Unfold("MissionItem");
  game.TapAt(game.PlaceOf(game.Widget("MissionConditionItem")));
  EXPECT_FALSE(game.IsOpen(UIPanel::Mission));
  const auto target = game.CurrentScene().FindItemByUniqueID(GetWayMoudule::Get().CurFindSpriteSpriteID());
  ASSERT_TRUE(target);

  game.RunFor(1);
  game.Screenshot("mission_hint");
  game.TapMapObject(target);
  game.RunUntil([&] { return Held(kClearUndergrowth)->GetCondationByIndex(0)->CurCnt() == 1; });
  game.LogInAgain();
  ASSERT_EQ(Held(kClearUndergrowth)->State(), MissionState::Complete);
  EXPECT_FALSE(Held(kTimber));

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

TEST_F(Missions, RowsUnfoldOneAtATimeAndScrollIntoView) {
  StartWith(R"("101": {"u": 101, "i": 10002, "s": 1, "c1": 2, "c2": 4},
               "102": {"u": 102, "i": 10003, "s": 2, "c1": 2, "c2": 1, "n": true},
               "103": {"u": 103, "i": 10009, "s": 2, "n": true},
               "104": {"u": 104, "i": 10006, "s": 2})");
  OpenPanel();
  game.Screenshot("mission_list");

  Unfold("MissionItem[1]");
  game.RunFor(1);
  game.Screenshot("mission_unfolded");
  EXPECT_EQ(game.Widget("MissionItem[1]").GetRectTransform()->Height(), 540);
  EXPECT_EQ(game.TextOf("MissionConditionItem[1]/CntLbl"), "1/2");
  EXPECT_FALSE(Held(kWheatMission)->IsNew());

  Unfold("MissionItem[2]");
  EXPECT_EQ(game.Widget("MissionItem[1]").GetRectTransform()->Height(), 230);
  EXPECT_EQ(game.Widget("MissionItem[2]").GetRectTransform()->Height(), 710);
  EXPECT_NEAR(game.Widget("MissionItem[2]").GetRectTransform()->WorldRect().Max().y,
              game.Widget("Scrollrect").GetRectTransform()->WorldRect().Max().y, 0.01);
}

TEST_F(Missions, AClaimTakesTheTappedMissionEvenIfItsRowIsReused) {
  StartWith(R"("101": {"u": 101, "i": 10004, "s": 2, "c1": 2}, "102": {"u": 102, "i": 10009, "s": 2})");
  GameManager::AddItem(kStone, 3 - game.Count(kStone) + 10, "test");
  ASSERT_EQ(Held(kRocks)->State(), MissionState::Complete);

  OpenPanel();
  game.Tap("MissionItem/ClaimBtn");
  Module().CompleteFirstMissionNotNext();
  game.RunFor(2);

  EXPECT_TRUE(Module().IsMissionOver(kRocks));
  EXPECT_EQ(game.Count(kStone), 10);
  EXPECT_EQ(Held(kStores)->State(), MissionState::Received);
}

TEST_F(Missions, GainsCountOnlyFromTheirOwnSource) {
  StartWith(R"("101": {"u": 101, "i": 10003, "s": 2}, "102": {"u": 102, "i": 10005, "s": 2})");
  const auto harvest = Held(kWheatMission)->FindAction(MissionActionType::Harvest);

  GameManager::AddItem(kWheat, 1, "mailreward");
  GameManager::AddItem(kFlour, 1, "mailreward");
  EXPECT_EQ(harvest->CurCnt(), 0);
  EXPECT_EQ(Held(kFlourMission)->State(), MissionState::Received);

  GameManager::AddItem(kWheat, 5, "cropGain");
  GameManager::AddItem(kFlour, 1, "Produce;7");
  EXPECT_EQ(harvest->CurCnt(), 2);
  EXPECT_EQ(Held(kWheatMission)->State(), MissionState::Received);
  EXPECT_EQ(Held(kFlourMission)->State(), MissionState::Complete);
}

TEST_F(Missions, WithdrawnMissionsLeaveWithoutCountingAsFinished) {
  StartWith(R"("101": {"u": 101, "i": 10002, "s": 2}, "102": {"u": 102, "i": 10007, "s": 2})");
  MissionHelper::RemoveMissionByList({Held(kBreadMission)}, "activityClose");
  game.RunFrames(2);
  EXPECT_FALSE(Held(kBreadMission));

  game.LogInAgain();
  EXPECT_FALSE(Held(kBreadMission));
  EXPECT_FALSE(Module().IsMissionOver(kBreadMission));
  EXPECT_TRUE(Held(kTimber));
}

TEST_F(Missions, EveryConditionOfTheMainLineHasAWay) {
  game.Start(Save::AfterTutorial);
  for (const auto& [id, row] : MissionEx::MainMissionDic()) {
    if (row->getScene() != GameManager::CurSceneID()) continue;

    const Ref<BaseMissionInfo> mission = MissionFactory::CreateMission(id, /*uid=*/0);
    for (const auto& action : mission->AllCondation()) {
      EXPECT_TRUE(action->TryFind(action->HintType() == MissionActionBase::kHintInFog)) << action->ID();
      EXPECT_FALSE(action->Icon().empty()) << action->ID();
      game.RunFrames(2);
    }
  }
}

TEST_F(Missions, AnEmptyTypeShowsNoRowsOfTheLastOne) {
  game.Start(Save::AfterTutorial);
  OpenPanel();
  Module().RefreshMissionList(MissionType::Activity);
  game.RunFor(0.5);

  EXPECT_FALSE(game.IsShown("MissionItem"));
  EXPECT_TRUE(game.IsShown("NoMissionLbl"));
  game.Screenshot("mission_none");
}

TEST_F(Missions, TheAssistantLeadsToAWaitingRewardAndCountsItsLessons) {
  StartWith(R"("101": {"u": 101, "i": 10001, "s": 1, "c1": 2})");
  game.RunUntil([] { return AssistGuideManager::CurGuideMissionID() == kClearUndergrowth; });
  EXPECT_TRUE(game.IsShown("MissionBtn/MissionArrow"));

  OpenPanel();
  EXPECT_TRUE(game.IsShown("RewardPart/Arrow"));
  game.Screenshot("mission_assistant");
  game.Tap("MissionPanel/CloseBtn");

  AssistGuideManager::AddGuideTimes(AssistGuideConst::EXCHANGE);
  EXPECT_TRUE(AssistGuideManager::GetCanGuide(AssistGuideConst::EXCHANGE));
  AssistGuideManager::AddGuideTimes(AssistGuideConst::EXCHANGE);
  game.LogInAgain();
  EXPECT_FALSE(AssistGuideManager::GetCanGuide(AssistGuideConst::EXCHANGE));
}

}  // namespace
}  // namespace Tessel
