/*
 * Checks which server address is in force when the start sequence enters its update stage after a
 * login that came too early. A probe registered under that stage's id appends the current host to
 * a shared list at each entry. The tests compare the whole list, so a wrong address and a second
 * entry both fail.
 */
#include <gtest/gtest.h>

#include "engine/base/Files.h"
#include "game/boot/stages/BaseStage.h"
#include "game/boot/stages/GameStageFactory.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/startup/StaticDataConst.h"
#include "tests/support/GameRun.h"

namespace Tessel {
namespace {

using Hosts = std::vector<std::string>;

Hosts hostAtEachEntry;

struct ProbeStage : BaseStage {
  ProbeStage() : BaseStage(StageConst::STAGE_UPDATE) {}
  void OnEnterStage() override { hostAtEachEntry.push_back(StaticDataConst::ServerHost); }
};

// The start sequence alone: a probe takes the place of the first stage.
class Entry : public testing::Test {
 protected:
  void LogInBeforeTheConfigurationIsRead() {
    game.Launch();
    game.RunFrames(1);
    LogIn();
    EXPECT_EQ(hostAtEachEntry, Hosts{});
    game.RunFrames(5);
  }

  static void LogIn() { TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_USER_LOGIN_State); }

  // Stands before the game because members are built in this order: the probe is registered before
  // the run exists and is destroyed after it.
  const StageRegistration<ProbeStage> probe{StageConst::STAGE_UPDATE};
  support::GameRun game;
};

TEST_F(Entry, AnEarlyLoginWaitsForTheServerAddressesAndCountsOnce) {
  LogInBeforeTheConfigurationIsRead();
  // Login again after the entry must leave the list at one host.
  LogIn();
  EXPECT_EQ(hostAtEachEntry, Hosts{game.Backend().Url()});
}

TEST_F(Entry, ADamagedConfigurationIsLoggedAndTheDefaultsStand) {
  game.Backend();
  Files::Write(game.DataFolder() + "/config.json", R"({"serverUrl":"http://half)");

  LogInBeforeTheConfigurationIsRead();
  EXPECT_EQ(game.Errors().Take("not valid JSON"), 1);
  EXPECT_EQ(game.Errors().Take("The SDK cannot read its settings"), 1);
  EXPECT_EQ(hostAtEachEntry, Hosts{StaticDataConst::kDefaultServer});
}

}  // namespace
}  // namespace Tessel
