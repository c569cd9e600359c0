// Play without a plan must log no error, get stuck nowhere and lose nothing. To search further than these few games:
//
//   FERNHOLLOW_SEED=7 FERNHOLLOW_ROUNDS=20 build/dev/scenario_tests --gtest_filter=RandomPlay.LateInTheGame
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "game/Prelude.h"
#include "game/events/activity/ActivityInfo.h"
#include "game/events/activity/ActivityModule.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/story/StoryMoudle.h"
#include "game/world/scene/SceneModule.h"
#include "tests/support/LiveState.h"
#include "tests/support/RandomPlayer.h"

namespace Tessel {
namespace {

using backend::Fault;
using backend::FaultKind;
using support::LiveState;
using support::Save;

constexpr int kMovesPerRound = 120;
// For the character to finish its errands and a lit bomb to go off.
constexpr int kWindDownSeconds = 10;
constexpr int kPinewood = 2;
constexpr int kCove = 3;
constexpr int kFairground = 5;
constexpr int kFairgroundArrival = 300015;
constexpr int kLastCurrencyId = 4;

int Setting(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? ParseInt(text) : fallback;
}

// Rich, and with some of every good that the sample world has.
std::string LateSave() {
  std::vector<std::string> stock = {R"("202028": {"n": 9})"};
  for (const std::string& line :
       Split(*Files::Read(support::SourceFolder() + "/content/tables/Item/world.csv"), '\n')) {
    if (const int id = ParseInt(line.substr(0, line.find(','))); id > kLastCurrencyId)
      stock.push_back(Format(R"("{0}": )", id) + R"({"n": 25})");
  }
  return R"({"role": {"role_data": {"level": 12, "gold": 90000, "diamond": 4000, "phy": 3000}}, "bag": {)" +
         Join(stock, ",") + "}}";
}

std::string Differences(const LiveState& before, const LiveState& after) {
  LiveState both = before;
  both.insert(after.begin(), after.end());

  std::string lines;
  for (const auto& [path, value] : both) {
    const std::string was = ValueOr(before, path);
    const std::string is = ValueOr(after, path);
    if (was != is) lines += Format("{0}: {1} -> {2}\n", path, was, is);
  }
  return lines;
}

class RandomPlay : public support::Scenario {
 protected:
  // For the figures of a long search.
  void TearDown() override { Log::Info(Format("{0} frames were played", Clock::FrameCount())); }

  void StartLate() {
    game.Start(Save::AfterTutorial, LateSave());
    for (const int island : {kPinewood, kCove}) game.OpenIsland(island);
  }

  void Play() {
    // Reported as errors, but harmless: a panel that closes after the HUD was reset, a tap on a feeder, a search
    // that finds nothing, a lesson that gives up waiting for a target that the player has used up already, a reward
    // display that its popup no longer finds (the bank's opening hid it, or a mission's was still loading at the
    // check), whose rewards are in the bag already, and a mission to repair a building that the player repaired
    // before the mission came, which counts as done.
    for (const char* error : {"删除主界面状态的时候", "当前剩余耐久", ">>>>msg:", "新手引导卡在了等待目标UI完成阶段",
                              "通用奖励界面不在", "任务奖励动画界面不在", "Repair类型任务"})
      game.Errors().Allow(error);

    const int rounds = Setting("FERNHOLLOW_ROUNDS", 1);
    for (int round = 1; round <= rounds; ++round) {
      SCOPED_TRACE(Format("round {0}", round));
      Log::Info(Format("round {0} begins", round));
      if (_isNetworkBad) SpoilOneReplyInFive();
      _player.Play(kMovesPerRound);
      game.Backend().ClearFaults();
      // A timer that ran out during the login would count as a difference.
      LetEveryTimerRunOut();
      ExpectTheSameAfterLoggingInAgain();
    }
  }

  // A running machine finishes one recipe of its queue for each leap.
  void LetEveryTimerRunOut() {
    constexpr int kLeaps = 10;
    constexpr int kLeapSeconds = 2 * 3600;
    for (int leap = 0; leap < kLeaps; ++leap) {
      game.SkipTime(kLeapSeconds);
      game.RunFor(1);
    }
  }

  // A closed event's goods are exchanged once the player is off its island and no story of a map load is on.
  static void DoWhatTheNextMapLoadWould() {
    constexpr int kLastUndisturbedLesson = 5;
    if (!NewHandManager::CheckNewHandOver(kLastUndisturbedLesson)) return;

    const ActivityModule& events = GameManager::GetActivityModule();
    for (int i = 0; i < events.ActivityCnt(); ++i) events.FindActivityByIndex(i)->TryShowItemChange();
  }

  void SpoilOneReplyInFive() {
    using namespace std::chrono_literals;
    for (const char* error : {"URL uget err", "URL uget fail", "URL post fail", "保存 失败"})
      game.Errors().Allow(error);
    game.LetTimeRunDuringRequests();

    // Of every service, the first requests too, and now and then several in a row.
    for (const FaultKind kind :
         {FaultKind::DropRequest, FaultKind::DropReply, FaultKind::DelayReply, FaultKind::CorruptReply}) {
      game.Backend().Inject({.kind = kind, .times = Fault::kUntilCleared, .chance = 0.05, .delay = 200ms});
    }
  }

  void ExpectTheSameAfterLoggingInAgain() {
    // The islands that a level or a mission opens are looked for once a minute, and at once after a login.
    GameManager::GetSceneModule().TryCheckSceneOpenState();
    DoWhatTheNextMapLoadWould();
    _player.ReturnToTheMap();
    game.RunFor(kWindDownSeconds);
    _player.ReturnToTheMap();
    game.WaitUntilSaved();
    const LiveState before = support::ReadLiveState();

    Log::Info("the player logs in again");
    game.LogInAgain();
    EXPECT_EQ(Differences(before, support::ReadLiveState()), "");
  }

  bool _isNetworkBad = false;
  support::RandomPlayer _player{game, static_cast<uint64_t>(Setting("FERNHOLLOW_SEED", 1))};
};

TEST_F(RandomPlay, FromTheFirstStart) {
  game.Start(Save::New);
  Play();
}

TEST_F(RandomPlay, EarlyInTheGame) {
  game.Start(Save::AfterTutorial);
  Play();
}

TEST_F(RandomPlay, LateInTheGame) {
  StartLate();
  Play();
}

// The fair's arrival story waits until the player taps the parcel that it points at.
TEST_F(RandomPlay, FindsWhatAStoryPointsAt) {
  game.Start(Save::AfterTutorial, R"({"story": {"story_data": {"c": "1;"}}, "role": {"role_data": {"level": 7}}})");
  game.TravelTo(kFairground);
  _player.ReturnToTheMap();
  EXPECT_TRUE(StoryMoudle::Get().GetStoryPlayed(kFairgroundArrival));
}

TEST_F(RandomPlay, OnABadNetwork) {
  StartLate();
  _isNetworkBad = true;
  Play();
}

TEST_F(RandomPlay, FromTheFirstStartOnABadNetwork) {
  game.Start(Save::New);
  _isNetworkBad = true;
  Play();
}

}  // namespace
}  // namespace Tessel
