#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Clock.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/mapitems/MapItemBase.h"
#include "game/missions/MissionEx.h"
#include "game/missions/MissionModule.h"
#include "game/story/StoryMoudle.h"
#include "tests/support/Player.h"

namespace Tessel {
namespace {

constexpr int kLitLighthouse = 202012;
constexpr int kLastStory = 293006;
constexpr int kMostMoves = 150;

class Campaign : public support::Scenario {
 protected:
  static int MinutesPlayed() { return static_cast<int>(Clock::UnixSeconds() - support::GameRun::kStartTime) / 60; }

  static int MissionsLeft() {
    const auto isLeft = [](const auto& entry) { return !GameManager::GetMissionModule().IsMissionOver(entry.first); };
    return static_cast<int>(std::ranges::count_if(MissionEx::MainMissionDic(), isLeft));
  }

  // The record of a run, for whoever balances the tables.
  void Report() {
    fmt::print("minute {:2}  mission {}  level {:2}  energy {:3}  gold {:4}  waited {} s\n", MinutesPlayed(),
               GameManager::LastMissionID(), GameManager::Level(), game.Count(kPhyId), game.Count(kGoldId),
               player.SecondsWaitedForEnergy());
    std::fflush(stdout);
  }

  support::Player player{game};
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

}  // namespace
}  // namespace Tessel
