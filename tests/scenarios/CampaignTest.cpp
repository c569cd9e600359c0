#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/base/Clock.h"
#include "game/events/activity/ActivityInfo.h"
#include "game/events/activity/ActivityModule.h"
#include "game/events/partner/PartnerItemVO.h"
#include "game/events/partner/PartnerManager.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/mapitems/MapItemBase.h"
#include "game/missions/MissionEx.h"
#include "game/missions/MissionModule.h"
#include "game/story/StoryMoudle.h"
#include "tests/support/Player.h"

namespace Tessel {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr int kLitLighthouse = 202012;
constexpr int kLastStory = 293006;
constexpr int kTheOldCamp = 293007;
constexpr int kTheLogbook = 293002;
constexpr int kMostMoves = 150;
constexpr int kPinewood = 2;
constexpr int kCompanions[] = {203111, 203112, 203113};
// The energy that the mission line leaves in hand at each claim.
constexpr int kLeastInHand = 100;
constexpr int kMostInHand = 300;
constexpr int kHome = 1;
// The most energy that an island past home takes from what this player brought to it, beyond what the island gives
// back, from her first clearing there to the least left after one. She taps only what the line needs; a person takes
// longer roads and taps what stands in front of what she looks for, and one who played the cove spent some 120 more
// there. What an island takes, and not what was in hand on arrival, which earlier play moves by tens, is the island's
// own balance.
constexpr int kMostTakenByAnIsland = 85;

class Campaign : public support::Scenario {
 protected:
  static int MinutesPlayed() { return static_cast<int>(Clock::UnixSeconds() - support::GameRun::kStartTime) / 60; }

  static int MissionsLeft() {
    const auto isLeft = [](const auto& entry) { return !GameManager::GetMissionModule().IsMissionOver(entry.first); };
    return static_cast<int>(std::ranges::count_if(MissionEx::MainMissionDic(), isLeft));
  }

  // The record of a run, for whoever balances the tables, and the energy that the missions' rewards keep in hand.
  void Report() {
    EXPECT_THAT(game.Count(kPhyId), AllOf(Ge(kLeastInHand), Le(kMostInHand)))
        << "energy in hand after mission " << GameManager::LastMissionID();
    fmt::print("minute {:2}  mission {}  level {:2}  energy {:3}  gold {:4}  waited {} s\n", MinutesPlayed(),
               GameManager::LastMissionID(), GameManager::Level(), game.Count(kPhyId), game.Count(kGoldId),
               player.SecondsWaitedForEnergy());
    std::fflush(stdout);
  }

  support::Player player{game};
};

// What a newcomer meets first, and the minute of play at which it came.
struct Firsts {
  std::optional<int> liveEvent;
  std::optional<int> companion;
  std::optional<int> secondIsland;

  void Note(int minute) {
    if (!liveEvent && GameManager::GetActivityModule().HasActivityOpenByType(ActivityType::Flower)) liveEvent = minute;
    const auto hasArrived = [](int id) { return PartnerManager::Instance().GetPartnerVO(id)->HasArrived(); };
    if (!companion && std::ranges::any_of(kCompanions, hasArrived)) companion = minute;
    if (!secondIsland && GameManager::CurSceneID() == kPinewood) secondIsland = minute;
  }
};

TEST_F(Campaign, ANewPlayerLightsTheLighthouseInAboutAnHour) {
  if (std::getenv("CAMPAIGN_PICTURES")) player.picturePrefix = "campaign_";
  game.Start(support::Save::New);
  const int diamonds = game.Count(kDiamondId);

  support::Newcomer newcomer(game);
  newcomer.FollowThrough("5.5");
  game.RunFor(1);
  game.Tap("MissionItem/ClaimBtn");
  newcomer.FollowThrough("8.3");

  for (int move = 0, left = MissionsLeft(); left > 0; ++move) {
    ASSERT_LT(move, kMostMoves) << "the missions go round in circles";
    player.AdvanceMissions();
    if (std::exchange(left, MissionsLeft()) != MissionsLeft()) Report();
    // The captain shows the camp under the mist before Grandpa's logbook turns up beyond it.
    if (StoryMoudle::Get().GetStoryPlayed(kTheLogbook))
      ASSERT_TRUE(StoryMoudle::Get().GetStoryPlayed(kTheOldCamp)) << "the logbook is found before the camp is shown";
  }

  for (const auto& [sceneId, energy] : player.EnergyByScene()) {
    fmt::print("scene {}  energy in hand before the first clearing {:3}, least after one {:3}\n", sceneId,
               energy.beforeTheFirst, energy.least);
    if (sceneId != kHome)
      EXPECT_LE(energy.beforeTheFirst - energy.least, kMostTakenByAnIsland) << "energy taken by scene " << sceneId;
  }
  game.LogInAgain();
  game.LookAt(game.MapObject("lighthouse")->MidPos());
  game.Screenshot("campaign_end");
  EXPECT_EQ(MissionsLeft(), 0);
  EXPECT_EQ(game.MapObject("lighthouse")->ID(), kLitLighthouse);
  EXPECT_TRUE(StoryMoudle::Get().GetStoryPlayed(kLastStory));
  EXPECT_EQ(GameManager::Level(), 10);
  EXPECT_GT(game.Count(kDiamondId), diamonds);
  EXPECT_LT(player.SecondsWaitedForEnergy(), 5 * 60);
  EXPECT_NEAR(MinutesPlayed(), 60, 20);
}

// The first hour's road as a person plays it: only what the lessons and the missions point at, with a look before
// every touch, to the second island.
TEST_F(Campaign, APersonWhoFollowsTheMissionsMeetsAnEventACompanionAndTheSecondIslandWithinAnHour) {
  if (std::getenv("CAMPAIGN_PICTURES")) player.picturePrefix = "person_";
  player.PlayAsAPerson();
  // The fox's lesson clears the HUD's states while the mission panel may still be sliding out, and the panel then logs
  // that its own state has gone.
  game.Errors().Allow("删除主界面状态的时候，没有找到要删除的ID==28");
  game.Start(support::Save::New);

  support::Newcomer newcomer(game);
  newcomer.asAPerson = true;
  newcomer.FollowThrough("5.5");
  game.TapAsAPerson("MissionItem/ClaimBtn");
  newcomer.FollowThrough("8.3");

  Firsts firsts;
  constexpr int kAnHour = 60;
  const auto hasMetAll = [&] { return firsts.liveEvent && firsts.companion && firsts.secondIsland; };
  for (int move = 0, left = MissionsLeft(); !hasMetAll() && MinutesPlayed() <= kAnHour; ++move) {
    ASSERT_LT(move, kMostMoves) << "the missions go round in circles";
    player.AdvanceMissions();
    firsts.Note(MinutesPlayed());
    if (std::exchange(left, MissionsLeft()) != MissionsLeft()) Report();
  }
  fmt::print("a live event at minute {}, a companion at minute {}, the second island at minute {}\n",
             firsts.liveEvent.value_or(-1), firsts.companion.value_or(-1), firsts.secondIsland.value_or(-1));

  EXPECT_LE(firsts.liveEvent.value_or(kAnHour + 1), kAnHour);
  EXPECT_LE(firsts.companion.value_or(kAnHour + 1), kAnHour);
  EXPECT_LE(firsts.secondIsland.value_or(kAnHour + 1), kAnHour);
}

}  // namespace
}  // namespace Tessel
