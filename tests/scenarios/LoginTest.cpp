#include <gmock/gmock.h>

#include <filesystem>

#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "game/events/passport/PassportModule.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonParser.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/net/account/AccountManager.h"
#include "game/net/connection/SaveNewsPoll.h"
#include "game/net/connection/SaveNotice.h"
#include "game/net/login/LoginInfo.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Item.h"
#include "game/ui/UICollection.h"
#include "tests/support/GameDriver.h"
#include "tests/support/SpoilingDisk.h"

namespace Tessel {
namespace {

using backend::Fault;
using backend::FaultKind;
using support::Save;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr int kWood = 201001;
constexpr char kSomeWood[] = R"({"bag": {"201001": {"n": 23}}})";

class Login : public support::Scenario {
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
  void WaitForANewLogin() {
    game.RunUntil([] { return !GameManager::HasLoadedData; });
    WaitForTheSave();
    game.WaitForTheMap();
  }
  // The sign-in's box of a save that can take nothing more until the backend starts again, cut short at `save`: the
  // backend's words alone, with the one button that quits, which quits.
  void ExpectOnlyQuittingIsOfferedFor(const std::filesystem::path& save, const std::string& picture) {
    game.RunUntil([&] {
      return game.IsShown("NetHintPanel") &&
             game.TextOf("NetHintPanel/ContentLbl").find("cut the save") != std::string::npos;
    });
    EXPECT_EQ(game.TextOf("NetHintPanel/TitleLbl"), "Your farm cannot be saved");
    EXPECT_THAT(game.TextOf("NetHintPanel/ContentLbl"),
                AllOf(HasSubstr("Another program cut the save, " + save.string()),
                      HasSubstr("Quit, and start the game again"), Not(HasSubstr("try again"))));
    EXPECT_EQ(game.TextOf("NetHintPanel/OkLbl"), "Quit");
    EXPECT_FALSE(game.IsShown("NetHintPanel/CancelBtn"));
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("MessageBoxPanel")) << "The sign-in's box alone tells it";
    game.Screenshot(picture);

    game.Tap("NetHintPanel/OkBtn");
    EXPECT_EQ(Application::RequestedExit(), ExitRequest::Quit);
  }
  // Ends the session of a player with some wood and opens the wood's tip in the bag, where it can be sold.
  void OpenTheWoodAfterTheSessionEnded() {
    game.Start(Save::AfterTutorial, R"({"bag": {"201001": {"n": 7}, "201002": {"n": 12}, "201003": {"n": 1}}})");
    game.WaitUntilSaved();
    game.Backend().EndSession(game.Account());

    game.Errors().Allow("保存 失败");
    UICollection::GetIns().OpenUI(UIPanel::Bag, /*anim=*/true);
    game.Tap("BagPanel/FossilToggle");
    game.Tap("BagPanel/BagItem");
  }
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

class PlayButton : public Login {
 protected:
  // Until the springing start button shows. Notices read before, as on a farm played earlier, so that no box opens
  // over it.
  engine::Node& LaunchUntilPlaySprings() {
    game.Backend();
    engine::Preferences::SetString("noticeKey", R"(["welcome","store"])");
    game.Launch();
    return game.Widget("StartBtn");
  }
  static engine::Vec2 CentreOf(engine::Node& button) {
    return engine::Canvas::LocalToScreen(button, button.GetRectTransform()->LocalRect().Center());
  }
};

// The springing start button gives way to the resting one 0.85 s after it shows. A quick player's tap, pressed just
// before that and lifted just after, still starts the game, and the resting button comes as the finger lifts.
TEST_F(PlayButton, TappedAsItSettlesStartsTheGame) {
  constexpr double kEntranceSeconds = 0.85;
  constexpr double kPress = support::GameRun::kPressSeconds;
  engine::Node& springing = LaunchUntilPlaySprings();
  const engine::Vec2 place = CentreOf(springing);
  game.RunFor(kEntranceSeconds - kPress);
  game.LongPressAt(place, kPress);
  EXPECT_TRUE(game.IsShown("StartBtn_01"));
  EXPECT_TRUE(game.TryRunUntil([&] { return !game.IsOpen(UIPanel::EnterGame); }, 10))
      << "the tap did not start the game";
}

// The springing start button takes 0.5 s to grow to its size and stays until 0.85 s. A finger held on it then sinks it
// as a pressed button sinks, where it shrank to a fifth: its size at rest was read as the spring began.
TEST_F(PlayButton, HeldOnceItHasSprungInIsPressedAtItsFullSize) {
  constexpr float kPressedScale = 0.85f;
  engine::Node& springing = LaunchUntilPlaySprings();
  game.RunFor(0.6);
  game.PressAt(CentreOf(springing));
  game.RunFor(1);
  EXPECT_NEAR(springing.LocalScale().x, kPressedScale, 0.03f);

  game.Release();
  EXPECT_TRUE(game.TryRunUntil([&] { return !game.IsOpen(UIPanel::EnterGame); }, 10))
      << "the tap did not start the game";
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

TEST_F(Login, ARefusalStaysUntilItIsAnswered) {
  game.Backend().Inject({.service = "LoginGame", .kind = FaultKind::Refuse, .code = LoginError::SERVER_REFUSE});
  game.Launch();
  game.WaitFor(UIPanel::NetHint);
  game.RunFor(8);
  EXPECT_TRUE(game.TextOf("NetHintPanel/ContentLbl").starts_with("version error"));
}

TEST_F(Login, ARejectedSessionLeadsToANewSignedLoginAndNothingIsSavedInBetween) {
  game.backendSettings.gatewayKey = "0123456789abcdef0123456789abcdef";
  game.Start(Save::AfterTutorial, kSomeWood);
  game.WaitUntilSaved();
  game.Backend().EndSession(game.Account());
  game.RunUntil([&] { return game.IsOpen(UIPanel::NetHint); });
  const std::string save = game.Backend().ExportSave(game.Account());

  game.Backend().Inject({.service = "GetUserData", .kind = FaultKind::Refuse});
  game.Tap("NetHintPanel/OkBtn");
  game.RunFor(10);
  game.SkipTime(600);
  game.RunFor(2);
  EXPECT_EQ(game.Backend().ExportSave(game.Account()), save);
  EXPECT_THROW(GameManager::ImportData("<html>"), JsonSyntaxError);

  game.Tap("NetHintPanel/OkBtn");
  WaitForANewLogin();
  EXPECT_EQ(game.Count(kWood), 23);
}

TEST_F(Login, WhatIsDoneAfterTheSessionWasReplacedIsSavedByTheNewLogin) {
  OpenTheWoodAfterTheSessionEnded();
  const int gold = game.Count(kGoldId);
  game.Tap("ItemTipPanel/AddBtn");
  game.Tap("ItemTipPanel/SellBtn");
  game.RunUntil([&] { return game.IsOpen(UIPanel::NetHint); });

  game.Tap("NetHintPanel/OkBtn");
  WaitForANewLogin();
  EXPECT_EQ(game.Count(kWood), 3);
  EXPECT_EQ(game.Count(kGoldId), gold + 4 * StaticDataFactory::findItem(kWood)->getPrice());
}

// Saves wait while the session is over, so declining to log in again must not be the last word.
TEST_F(Login, DecliningToLogInAgainIsAskedAgainAndLosesNothing) {
  OpenTheWoodAfterTheSessionEnded();
  game.Tap("ItemTipPanel/SellBtn");
  const int wood = game.Count(kWood);
  const int gold = game.Count(kGoldId);
  ASSERT_LT(wood, 7);
  game.Tap("NetHintPanel/CancelBtn");
  game.RunUntil([&] { return !game.IsOpen(UIPanel::NetHint); });
  game.RunUntil([&] { return game.IsOpen(UIPanel::NetHint); }, /*seconds=*/45);

  game.Tap("NetHintPanel/OkBtn");
  WaitForANewLogin();
  EXPECT_EQ(game.Count(kWood), wood);
  EXPECT_EQ(game.Count(kGoldId), gold);
}

TEST_F(Login, ComingBackOnlineSurvivesALostReply) {
  game.Start(Save::AfterTutorial, kSomeWood);
  Application::SetReachability(Reachability::NotReachable);
  game.RunUntil([&] { return game.IsOpen(UIPanel::NetHint); });

  Application::SetReachability(Reachability::ViaLocalNetwork);
  game.Backend().Inject({.service = "GetUserData"});
  game.Tap("NetHintPanel/CloseBtn");
  WaitForANewLogin();
  EXPECT_EQ(game.Errors().Take("URL uget err"), 1);
  EXPECT_EQ(game.Count(kWood), 23);
}

// CI cannot mount a small file system to fill, so the backend's own seam fails every write that the request makes with
// the error that a full disk gives. A new start meets it at the sign-in; a login again during play meets it at the
// login, or at the changes kept from before it.
class LoginOnAFullDisk : public Login, public testing::WithParamInterface<std::string> {
 protected:
  void FillTheDisk(const std::string& service) {
    game.Errors().Allow("保存 失败");
    game.Errors().Allow("507|");
    game.Backend().Inject({.service = service, .kind = FaultKind::FullDisk, .times = Fault::kUntilCleared});
  }
  void WaitForTheBoxAfter(int tries) {
    game.RunUntil([&] { return game.Backend().RequestCount(GetParam()) > tries; });
    game.RunUntil([&] {
      return game.IsShown("NetHintPanel/CancelBtn") &&
             game.TextOf("NetHintPanel/ContentLbl").find("no room") != std::string::npos;
    });
  }
};

TEST_P(LoginOnAFullDisk, IsToldInTheServersWordsAndGoesOnOnceThereIsRoom) {
  const std::string& service = GetParam();
  const bool isNewStart = service == "guest";
  int gold = 0;
  int tries = 0;
  if (isNewStart) {
    FillTheDisk(service);
    game.Launch();
  } else {
    OpenTheWoodAfterTheSessionEnded();
    gold = game.Count(kGoldId);
    game.Tap("ItemTipPanel/AddBtn");
    game.Tap("ItemTipPanel/SellBtn");
    game.RunUntil([&] { return game.IsOpen(UIPanel::NetHint); });
    FillTheDisk(service);
    tries = game.Backend().RequestCount(service);
    game.Tap("NetHintPanel/OkBtn");
  }
  WaitForTheBoxAfter(tries);
  EXPECT_THAT(game.TextOf("NetHintPanel/ContentLbl"),
              AllOf(HasSubstr("no room left on the disk"), HasSubstr("backend.sqlite"), HasSubstr("Put that right"),
                    Not(HasSubstr("connection"))));
  EXPECT_EQ(game.TextOf("NetHintPanel/TitleLbl"), "Your farm cannot be saved");
  EXPECT_EQ(game.TextOf("NetHintPanel/OkLbl"), "Try again");
  EXPECT_EQ(game.TextOf("NetHintPanel/CancelLbl"), "Quit");
  if (service == "LoginGame") {
    // Once the box has opened.
    game.RunFor(1);
    game.Screenshot("login_not_stored");
  }

  // Nothing is tried again before the player asks, since it could only fail the same way.
  tries = game.Backend().RequestCount(service);
  game.RunFor(30);
  EXPECT_EQ(game.Backend().RequestCount(service), tries);
  EXPECT_THAT(game.TextOf("NetHintPanel/ContentLbl"), HasSubstr("no room left on the disk"));
  game.Tap("NetHintPanel/OkBtn");
  WaitForTheBoxAfter(tries);
  EXPECT_EQ(game.Backend().RequestCount(service), tries + 1);
  EXPECT_EQ(game.TextOf("NetHintPanel/TitleLbl"), "Your farm cannot be saved");
  EXPECT_FALSE(GameManager::HasLoadedData);

  game.Backend().ClearFaults();
  game.Tap("NetHintPanel/OkBtn");
  WaitForTheSave();
  game.WaitForTheMap();
  if (isNewStart) return;
  EXPECT_EQ(game.Count(kWood), 3);
  EXPECT_EQ(game.Count(kGoldId), gold + 4 * StaticDataFactory::findItem(kWood)->getPrice());
}

INSTANTIATE_TEST_SUITE_P(Login, LoginOnAFullDisk, testing::Values("guest", "LoginGame", "PostTransaction"));

// Once the save can take nothing more until the game starts again, as when what the backend writes back of a save cut
// short reads back damaged, a sign-in can only be refused the same way: its box says the backend's words alone, which
// say to quit and start again, with the one button that quits.
TEST_F(Login, ASignInOnceTheSaveCannotBeKeptUntilTheGameStartsAgainOffersOnlyToQuit) {
  game.backendSettings.disk = std::make_shared<support::SpoilingDisk>();
  // The sign-in is the first to meet the cut: a look of the watch's own, on a machine slow to tap, would tell it in
  // play's box before the sign-in is asked for.
  game.backendSettings.saveWatchGap = std::chrono::hours(1);
  OpenTheWoodAfterTheSessionEnded();
  game.Tap("ItemTipPanel/AddBtn");
  game.Tap("ItemTipPanel/SellBtn");
  game.RunUntil([&] { return game.IsOpen(UIPanel::NetHint); });

  game.Errors().Allow("507|");
  game.Errors().Allow("资源无配置：UI/common/common_anniu3");
  const std::filesystem::path save = game.backendSettings.dataDir / "backend.sqlite";
  std::filesystem::resize_file(save, std::filesystem::file_size(save) / 2);
  const int tries = game.Backend().RequestCount("LoginGame");
  game.Tap("NetHintPanel/OkBtn");
  ExpectOnlyQuittingIsOfferedFor(save, "login_stopped_until_restart");
  EXPECT_EQ(game.Backend().RequestCount("LoginGame"), tries + 1);
}

// The same at a game's first sign-in, as when the game alone is started again beside a backend in another program
// whose save can take nothing more: the account's sign-in is refused so, before the game could learn it otherwise.
TEST_F(Login, AFirstSignInOnceTheSaveCannotBeKeptUntilTheBackendStartsAgainOffersOnlyToQuit) {
  game.backendSettings.disk = std::make_shared<support::SpoilingDisk>();
  // A save that has been played: its log holds what changed last.
  game.Backend().GuestAccount("another device");
  SaveNotice::ListenTo(SaveNewsPoll::Listener(), /*isServerHere=*/false);
  const std::filesystem::path save = game.backendSettings.dataDir / "backend.sqlite";
  std::filesystem::resize_file(save, std::filesystem::file_size(save) / 2);

  game.Errors().Allow("507|");
  game.Launch();
  ExpectOnlyQuittingIsOfferedFor(save, "first_sign_in_stopped_until_restart");
  EXPECT_EQ(game.Backend().RequestCount("LoginGame"), 0);
}

TEST_F(Login, QuittingALoginOnAFullDiskEndsTheApplication) {
  game.Errors().Allow("507|");
  game.Backend().Inject({.service = "guest", .kind = FaultKind::FullDisk, .times = Fault::kUntilCleared});
  game.Launch();
  game.RunUntil([&] { return game.IsShown("NetHintPanel/CancelBtn"); });
  game.Tap("NetHintPanel/CancelBtn");
  EXPECT_EQ(Application::RequestedExit(), ExitRequest::Quit);
}

TEST_F(Login, ASaveWithoutAGroupInheritsNothingFromTheOneBefore) {
  constexpr int kPass = 350001;
  game.Start(Save::AfterTutorial);
  game.WaitUntilSaved();
  ASSERT_TRUE(GameManager::GetPassportModule().IsFinishPassport(kPass));

  game.Backend().ImportSave(game.Account(), "{}");
  game.LogInAgain();
  EXPECT_FALSE(GameManager::GetPassportModule().IsFinishPassport(kPass));
}

TEST_F(Login, LoggingOutOfALinkedAccountLeadsBackIntoTheGame) {
  game.Start(Save::AfterTutorial);
  for (const char* button : {"SignInBtn", "LogoutBtn"}) {
    game.RunFor(1);
    AccountManager::Instance().Open();
    game.Tap(button);
  }
  WaitForANewLogin();
  EXPECT_EQ(game.Backend().RequestCount("LoginGame"), 2);
}

// The desktop links at once where a phone would first ask the other service, and says so.
TEST_F(Login, LinkingAnAccountSaysWhatAPhoneWouldHaveAsked) {
  game.Start(Save::AfterTutorial);
  for (const char* button : {"SetBtn", "SettingPanel/AccountImg", "AccountPanel/SignInBtn"}) {
    game.RunFor(1.5);
    game.Tap(button);
  }
  game.RunFor(0.3);
  game.Screenshot("account_linked");
  EXPECT_EQ(game.TextOf("CommonHintItem/Text"), "Linked. On a phone, Facebook would ask you to sign in first.");
  EXPECT_FALSE(AccountManager::Instance().IsExpressAccount());

  game.RunFor(1.5);
  game.Tap("SetBtn");
  game.RunFor(1.5);
  game.Tap("SettingPanel/AccountImg");
  EXPECT_TRUE(game.IsShown("AccountPanel/LogoutBtn"));
  EXPECT_FALSE(game.IsShown("AccountPanel/SignInBtn"));
}

}  // namespace
}  // namespace Tessel
