#include <gtest/gtest.h>

#include "engine/ui/InputField.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "tests/support/GameRun.h"

namespace Tessel {
namespace {

using backend::Fault;
using backend::FaultKind;

class Login : public testing::Test {
 protected:
  void WaitForTheSave() {
    game.RunUntil([] { return GameManager::HasLoadedData; });
  }
  void WaitForRequest(const std::string& service) {
    game.RunUntil([&] { return game.Backend().RequestCount(service) > 0; });
  }
  static void AnnounceLogin(int tag) {
    TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_USER_LOGIN_State, tag);
  }

  support::GameRun game;
};

TEST_F(Login, ASecondSignInDuringTheFirstLogsInOnlyOnce) {
  game.Launch();
  WaitForRequest("CheckSession");
  AnnounceLogin(0);
  WaitForTheSave();
  EXPECT_EQ(game.Backend().RequestCount("CheckSession"), 1);
  EXPECT_EQ(game.Backend().RequestCount("LoginGame"), 1);
}

TEST_F(Login, PlayDoesNotStartWithoutTheSaveAndClosingTheBoxTriesAgain) {
  game.Errors().Allow("URL uget");
  game.Backend().Inject({.service = "GetUserData", .kind = FaultKind::CorruptReply, .times = Fault::kUntilCleared});
  game.Launch();
  game.RunUntil([&] { return game.IsShown("NetHintPanel"); });
  EXPECT_FALSE(GameManager::HasLoadedData);

  game.Backend().ClearFaults();
  game.Tap("NetHintPanel/CloseBtn");
  WaitForTheSave();
}

TEST_F(Login, AFailedSessionCheckSignsInAgain) {
  game.Backend().Inject({.service = "CheckSession", .kind = FaultKind::Refuse});
  game.Launch();
  WaitForTheSave();
  EXPECT_EQ(game.Backend().RequestCount("CheckSession"), 2);
}

TEST_F(Login, ATypedNameIsCleanedBeforeItIsSent) {
  game.Backend().Inject({.service = "CheckSession", .kind = FaultKind::Refuse, .times = Fault::kUntilCleared});
  game.Launch();
  WaitForRequest("CheckSession");
  AnnounceLogin(3);
  game.Tap("LoginPanel/InputField");
  game.Type("Wren é1");
  game.Tap("LoginPanel/LoginBtn");
  EXPECT_EQ(game.Widget("LoginPanel/InputField").GetComponent<InputField>()->GetText(), "Wren1");
  game.Screenshot("net_login");

  game.Tap("LoginPanel/LoginBtn");
  EXPECT_FALSE(game.IsShown("LoginPanel"));
}

}  // namespace
}  // namespace Tessel
