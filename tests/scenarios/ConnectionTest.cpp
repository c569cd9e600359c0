// The client against the real backend, without the boot and the world around it.
#include <gmock/gmock.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "backend/SaveFolder.h"
#include "backend/SaveWords.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/device/Screen.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonParser.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/net/NetManager.h"
#include "game/net/account/AccountManager.h"
#include "game/net/connection/SaveNewsPoll.h"
#include "game/net/connection/SaveNotice.h"
#include "game/net/connection/SaveTaskNewNew.h"
#include "game/net/connection/UnsavedProgress.h"
#include "game/net/login/PlayerModule.h"
#include "game/net/platform/PlatformManager.h"
#include "game/resources/ResConst.h"
#include "game/sdk/bridge/NativeBridge.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/transactions/Transactions.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIPanelDetailedList.h"
#include "game/ui/UIPanelPrefabConfig.h"
#include "game/ui/messagebox/FaultBox.h"
#include "game/ui/messagebox/MessageBoxInfo.h"
#include "tests/support/GameRun.h"
#include "tests/support/SpoilingDisk.h"

namespace Tessel {
namespace {

using backend::Fault;
using backend::FaultKind;
using support::SpoilingDisk;
using testing::HasSubstr;
using testing::Not;

template <TransactionCmd Command>
struct SaveNote : TransactionOf<Command> {
  void Init(const std::string& name) { this->template AddUnit<TransactionUnitMission>("{\"" + name + "\":1}"); }
};
using Note = SaveNote<TransactionCmd::Mission>;
using LazyNote = SaveNote<TransactionCmd::SeedPlant>;

Task<> LogInAs(std::string account, bool* isOver) {
  GameManager::GetPlayerModule().SetName(std::move(account));
  co_await PlatformManager::Platform().Login(1);
  *isOver = true;
}

Task<> SendKept(std::optional<bool>* result) {
  *result = co_await SaveTaskNewNew::SendKept();
}

// Nothing is downloaded here, so the panels come from the package.
void UseBuiltInPanels() {
  std::vector<std::string> panels = {"click", "panel_open"};
  for (const UIPanel id : {UIPanel::NetHint, UIPanel::NetReconnect, UIPanel::Account, UIPanel::MessageBox2}) {
    panels.push_back(ToLower(UICollection::GetUIPanelConfig(id)->Path()));
  }
  ResConst::InitResConfig("", "", "", "", "", /*useVar=*/false, panels, /*localConfig=*/false, "", "", "", "");
}

// These tests log in by themselves.
class SilentSdk : public NativeBridge {
  BridgeValue Perform(const BridgeCall& call) override {
    return call.method == kCheckDependencies ? BridgeValue(std::string(kAvailable)) : BridgeValue();
  }
};

class Connection : public testing::Test {
 protected:
  void StartClient() {
    NativeBridge::SetCurrent(MakeRef<SilentSdk>());
    game.Launch();
    for (const Ref<Node>& root : std::vector(engine::Scene::Roots())) root->DestroyNow();
    StaticDataConst::ReadStartConfig(*JsonParser(game.Backend().StartConfiguration()).Decode());
    ModuleConst::refreshGameServerUrl();

    TesselGame::Instance();
    for (int id = 0; id <= static_cast<int>(GameModule::DiscountPro); ++id) {
      if (const auto module = ModuleRegistry::Create(GameModule(id)))
        TesselGame::GetModuleManager().registerMoudle(module);
    }
    ASSERT_TRUE(StaticDataManager::loadStaticDataFile(Application::PackagedFolder() + StaticDataConst::StaticConfig,
                                                      StaticDataFactory()));
    Localization::InitLanguageFunc(Localization::LanguageFunc);
    UIPanelDetailedList::InitAllUI();
    UICollection::GetIns().Initialize();
    UseBuiltInPanels();
    TesselGame::PrepareData();
    GameManager::Init();
    PlatformManager::Init();
  }

  void LogIn(const std::string& account) {
    bool isOver = false;
    Spawn(nullptr, LogInAs(account, &isOver));
    game.RunUntil([&] { return isOver; });
  }
  void LogIn() { LogIn(game.Account()); }

  // As the login stage does before it fetches the save.
  void LogInAndSendWhatWasKept(const std::string& account) {
    LogIn(account);
    std::optional<bool> isSent;
    Spawn(nullptr, SendKept(&isSent));
    game.RunUntil([&] { return isSent.has_value(); });
    EXPECT_TRUE(*isSent);
  }

  void StartSession() {
    StartClient();
    LogIn();
    GameManager::HasLoadedData = true;
  }

  int RequestsMade() {
    return game.Backend().RequestCount("PostTransaction") + game.Backend().RequestCount("IsOnline");
  }

  // A session with the heartbeat on and one change confirmed, then left alone: what the backend shows from then on
  // comes with no request of the player's to carry it. The requests made so far.
  int IdleAfterAConfirmedChange() {
    StartSession();
    NetManager::StartHeartBeat();
    SendTransaction<Note>("confirmed");
    game.RunUntil(TransactionManagerNew::IsIdle);
    game.RunFor(1);
    return RequestsMade();
  }

  void CutOff(const std::string& service) {
    game.Errors().Allow("URL uget err");
    game.Errors().Allow("保存 失败");
    game.Backend().Inject({.service = service, .times = Fault::kUntilCleared});
  }

  // CI cannot mount a small file system to fill, so the backend's own seam fails every write to the save with the
  // error that a full disk gives; the backend's tests fill a real one where they can.
  void FillTheDisk() {
    game.Errors().Allow("保存 失败");
    // The picture of the second button of the box that asks on closing comes with the downloads, which this client
    // has not made.
    game.Errors().Allow("资源无配置：UI/common/common_anniu3");
    game.Backend().Inject({.kind = FaultKind::FullDisk, .times = Fault::kUntilCleared});
  }

  // CI cannot break a disk of its own, so the backend's seam fails every write to the save with the errno that the
  // real fault gives; the backend's tests shut a real disk down where they can.
  void FailTheDisk(int error) {
    game.Errors().Allow("保存 失败");
    game.Errors().Allow("资源无配置：UI/common/common_anniu3");
    game.Backend().Inject({.kind = FaultKind::FailingWrites, .times = Fault::kUntilCleared, .error = error});
  }

  // CI cannot fill a disk of its own, so the preferences' seam fails their writes as a full disk does; the engine's
  // tests fill a real one where they can.
  std::unique_ptr<engine::Preferences::FullDisk> FillThePreferencesDisk() {
    game.Errors().Allow("Cannot write the preferences");
    game.Errors().Allow("资源无配置：UI/common/common_anniu3");
    return std::make_unique<engine::Preferences::FullDisk>();
  }

  std::string BoxTitle() { return game.TextOf("MessageBoxPanel/TitleLbl"); }

  // The seam takes writes again, and the backend's watch, which looks at the disk on its own clock, sees so and tells
  // the game, which sends what waited then.
  void TakeWritesAgain() {
    game.Backend().ClearFaults();
    game.RunUntilTheBackendLooks(TransactionManagerNew::IsIdle);
  }

  // The window's close button, with one change confirmed and one waiting that the game has not yet tried to save on a
  // full disk.
  void CloseWhileAChangeWaitsOnAFullDisk() {
    StartSession();
    SendTransaction<Note>("confirmed");
    game.RunUntil(TransactionManagerNew::IsIdle);
    FillTheDisk();
    SendTransaction<LazyNote>("waiting");
    Application::RequestClose();
    game.RunFor(1);
  }

  // A change that the disk refused, once its box was closed: not sent again while the disk refuses writes, since every
  // try could only be refused the same way, neither by the game's clock nor at the looks of the backend's watch, which
  // keeps its own; never taken for a lost connection and not told again, and not saved.
  void ExpectNotSentWhileTheDiskRefuses() {
    const int tries = game.Backend().RequestCount("PostTransaction");
    game.RunFor(60);
    game.RunWhileTheBackendLooks(4);
    EXPECT_EQ(game.Backend().RequestCount("PostTransaction") - tries, 0);
    EXPECT_FALSE(game.IsShown("NetHintPanel"));
    EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
    EXPECT_THAT(Save(), AllOf(HasSubstr("confirmed"), Not(HasSubstr("waiting"))));
  }

  // The window asked to close while changes wait stays open once the disk takes writes again, and what waited is
  // sent as soon as the backend's watch sees it, and told as saved.
  void ExpectSavedOnceTheDiskTakesWritesAgain() {
    TakeWritesAgain();
    EXPECT_EQ(Application::RequestedExit(), ExitRequest::None);
    EXPECT_EQ(BoxTitle(), "Saving works again");
  }

  // The backend's watch keeps its own time, which the game's stepped clock does not hold; the heartbeat would ask
  // only after 30 s of play.
  void RunUntilTheBackendsWatchShowsABox() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!game.IsShown("MessageBoxPanel") && std::chrono::steady_clock::now() < deadline) {
      game.RunFor(0.04);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }

  // Cuts the save short for real, on a disk that spoils what the backend writes back of it (SpoilingDisk, set before
  // the session starts), and sends a change, which then can never be kept. The save's name.
  std::filesystem::path CutTheSaveForGood() {
    game.Errors().Allow("保存 失败");
    game.Errors().Allow("资源无配置：UI/common/common_anniu3");
    const std::filesystem::path save = game.backendSettings.dataDir / "backend.sqlite";
    std::filesystem::resize_file(save, std::filesystem::file_size(save) / 2);
    SendTransaction<Note>("waiting");
    game.RunFor(2);
    EXPECT_EQ(BoxTitle(), "Progress is not being saved");
    return save;
  }

  // The save's folder, removed with it, made again: the save is written back, and one box tells both that and that
  // what waited is saved.
  void ExpectOneBoxOnceTheFolderIsMadeAgain(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // The backend's watch sees the folder back, and tells that changes are kept again.
    game.RunUntilTheBackendLooks(TransactionManagerNew::IsIdle);
    game.RunFor(1);
    EXPECT_EQ(BoxTitle(), "About your save");
    EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"),
                AllOf(HasSubstr("Another program removed the save, "), HasSubstr("with nothing lost"),
                      HasSubstr("Everything that you did while it could not be saved has been saved now")));
    game.Tap("MessageBoxPanel/OkBtn");
    game.RunFor(2);
    EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
    EXPECT_FALSE(UnsavedProgress::IsSignDue());
  }

  std::string Save() { return game.Backend().ExportSave(game.Account()); }

  support::GameRun game;
};

TEST_F(Connection, ASignedLoginBringsTheSwitchesAndTheClockAndItsSessionSaves) {
  game.backendSettings.gatewayKey = "0123456789abcdef0123456789abcdef";
  game.backendSettings.featureSwitches = "sys_mail_off=1;sys_candy_off=2;";
  StartSession();
  EXPECT_TRUE(StaticDataConst::GatewayActive);
  EXPECT_TRUE(StaticDataConst::MailOff);
  EXPECT_FALSE(StaticDataConst::CandyOff);

  SendTransaction<Note>("first");
  game.RunFor(10);
  EXPECT_THAT(Save(), HasSubstr("first"));
  EXPECT_NEAR(GameManager::ServerTime(), game.Backend().Time(), 1);
}

TEST_F(Connection, AQuoteInABlocksNameDoesNotChangeTheRequest) {
  struct OddBlock : TransactionUnitBase {
    void InitData() { SetBlock("notes", R"(a","b":"\)", R"({"n":1})"); }
  };
  struct OddNote : TransactionOf<TransactionCmd::Mission> {
    void Init() { AddUnit<OddBlock>(); }
  };

  StartSession();
  SendTransaction<OddNote>();
  game.RunUntil(TransactionManagerNew::IsIdle);
  EXPECT_THAT(Save(), HasSubstr(R"("a\",\"b\":\"\\":{"n":1})"));
}

TEST_F(Connection, AnUnansweredSaveIsSentAgainAndARefusedOneIsDropped) {
  StartSession();
  CutOff("PostTransaction");
  SendTransaction<Note>("unanswered");
  game.RunUntil([&] { return NetManager::NetErrCnt == 4; });
  EXPECT_EQ(game.Backend().RequestCount("PostTransaction"), 4);
  game.RunFor(2);

  game.Backend().ClearFaults();
  game.RunUntil(TransactionManagerNew::IsIdle);
  game.Backend().Inject({.service = "PostTransaction", .kind = FaultKind::Refuse});
  SendTransaction<Note>("refused");
  SendTransaction<Note>("later");
  game.RunUntil(TransactionManagerNew::IsIdle);

  EXPECT_THAT(Save(), AllOf(HasSubstr("unanswered"), HasSubstr("later"), Not(HasSubstr("refused"))));
}

// A loaded machine may take half a minute to answer, as on a disk slow to make a change hold: the stepped clock waits
// for the reply, and the game sees it in the frame in which it sees one given at once, not frames later.
TEST_F(Connection, AReplyHalfAMinuteLateEndsItsChangeInTheFrameThatAPromptOneDoes) {
  StartSession();
  const auto framesToConfirm = [&](const std::string& words) {
    const int start = engine::Clock::FrameCount();
    SendTransaction<Note>(words);
    game.RunUntil(TransactionManagerNew::IsIdle);
    return engine::Clock::FrameCount() - start;
  };
  const int prompt = framesToConfirm("prompt");
  game.Backend().Inject(
      {.service = "PostTransaction", .kind = FaultKind::DelayReply, .delay = std::chrono::seconds(31)});
  EXPECT_EQ(framesToConfirm("late"), prompt);
  EXPECT_THAT(Save(), HasSubstr("late"));
}

TEST_F(Connection, WhatWaitsWhenTheSessionEndsIsKeptForItsOwnPlayerAlone) {
  StartSession();
  game.Errors().Allow("保存 失败");
  game.Backend().EndSession(game.Account());
  SendTransaction<Note>("unsaved");
  SendTransaction<Note>("behind");
  game.RunUntil([&] { return game.Backend().RequestCount("PostTransaction") == 1; });
  game.RunFor(3);
  EXPECT_EQ(game.Backend().RequestCount("PostTransaction"), 1);
  EXPECT_FALSE(TransactionManagerNew::IsIdle());

  // As leaving the world does.
  SaveTaskNewNew::KeepUnconfirmed();
  TransactionManagerNew::ClearAll();
  LogInAndSendWhatWasKept("someone else");
  EXPECT_EQ(game.Backend().RequestCount("PostTransaction"), 1);
  EXPECT_THAT(game.Backend().ExportSave("someone else"), Not(HasSubstr("unsaved")));

  LogInAndSendWhatWasKept(game.Account());
  EXPECT_THAT(Save(), AllOf(HasSubstr("unsaved"), HasSubstr("behind")));
  LogInAndSendWhatWasKept(game.Account());
  EXPECT_EQ(game.Backend().RequestCount("PostTransaction"), 3);
}

TEST_F(Connection, ClosingTheWindowSendsWhatStillWaits) {
  StartSession();
  SendTransaction<Note>("queued");
  SendTransaction<LazyNote>("lazy");
  game.Quit();
  EXPECT_THAT(Save(), AllOf(HasSubstr("queued"), HasSubstr("lazy")));
}

TEST_F(Connection, TheCloseButtonClosesOnceWhatWaitsIsSaved) {
  StartSession();
  SendTransaction<LazyNote>("lazy");
  Application::RequestClose();
  EXPECT_EQ(Application::RequestedExit(), ExitRequest::None);
  game.RunUntil([] { return Application::RequestedExit() == ExitRequest::Quit; }, 3);
  EXPECT_THAT(Save(), HasSubstr("lazy"));
  EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
}

TEST_F(Connection, AFullDiskIsToldAndWhatWaitsIsSavedOnceThereIsRoom) {
  StartSession();
  NetManager::StartHeartBeat();
  SendTransaction<Note>("confirmed");
  game.RunUntil(TransactionManagerNew::IsIdle);

  FillTheDisk();
  SendTransaction<Note>("waiting");
  SendTransaction<LazyNote>("lazy");
  game.RunFor(2);
  EXPECT_EQ(BoxTitle(), "Progress is not being saved");
  EXPECT_THAT(
      game.TextOf("MessageBoxPanel/ContentLbl"),
      AllOf(HasSubstr("no room left on the disk"), HasSubstr("backend.sqlite"), HasSubstr("Keep the game open")));
  game.Screenshot("save_not_kept");
  game.Tap("MessageBoxPanel/OkBtn");

  ExpectNotSentWhileTheDiskRefuses();
  EXPECT_FALSE(game.IsShown("NetReconnectPanel"));
  EXPECT_FALSE(TransactionManagerNew::IsIdle());

  // A player who plays on fills the queue until the spinner shows; the box to close still answers above it.
  for (int i = 0; i < 21; ++i) SendTransaction<Note>("later" + ToText(i));
  game.Widget("NetReconnectPanel");
  Application::RequestClose();
  EXPECT_EQ(BoxTitle(), "Progress is not saved yet");
  game.Tap("MessageBoxPanel/CloseBtn");

  ExpectSavedOnceTheDiskTakesWritesAgain();
  EXPECT_FALSE(game.IsShown("NetReconnectPanel"));
  game.RunFor(1);
  game.Screenshot("save_kept_again");
  EXPECT_THAT(Save(), AllOf(HasSubstr("confirmed"), HasSubstr("waiting"), HasSubstr("lazy"), HasSubstr("later20")));
}

// A disk that fails under the game is told as a full disk is, in words that hold for it, and what waits is kept, not
// sent again while the disk fails, and saved once the backend sees it take writes again.
TEST_F(Connection, AFailingDiskIsToldAndWhatWaitsIsSavedOnceItTakesWritesAgain) {
  StartSession();
  SendTransaction<Note>("confirmed");
  game.RunUntil(TransactionManagerNew::IsIdle);

  FailTheDisk(EIO);
  SendTransaction<Note>("waiting");
  game.RunFor(2);
  EXPECT_EQ(BoxTitle(), "Progress is not being saved");
  EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"),
              AllOf(HasSubstr("The disk that holds the save "), HasSubstr("backend.sqlite fails to write it"),
                    HasSubstr("Check that disk"), HasSubstr("saved as soon as the save takes writes again"),
                    Not(HasSubstr("room"))));
  game.Screenshot("save_on_a_failing_disk");
  game.Tap("MessageBoxPanel/OkBtn");

  ExpectNotSentWhileTheDiskRefuses();

  Application::RequestClose();
  EXPECT_EQ(BoxTitle(), "Progress is not saved yet");
  EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"), HasSubstr("fails to write it"));
  game.Tap("MessageBoxPanel/CloseBtn");

  ExpectSavedOnceTheDiskTakesWritesAgain();
  EXPECT_THAT(Save(), AllOf(HasSubstr("confirmed"), HasSubstr("waiting")));
}

// A game that plays with the backend in another program hears, by asking it every second, when the disk that refused
// a change takes writes again, and sends it then, not before.
TEST_F(Connection, AGameWithTheBackendInAnotherProgramSendsARefusedChangeOnceItsDiskTakesWritesAgain) {
  StartSession();
  SaveNotice::ListenTo(SaveNewsPoll::Listener(), /*isServerHere=*/false);
  SendTransaction<Note>("confirmed");
  game.RunUntil(TransactionManagerNew::IsIdle);

  FailTheDisk(EROFS);
  SendTransaction<Note>("waiting");
  game.RunFor(2);
  EXPECT_EQ(BoxTitle(), "Progress is not being saved");
  game.Tap("MessageBoxPanel/OkBtn");
  ExpectNotSentWhileTheDiskRefuses();

  ExpectSavedOnceTheDiskTakesWritesAgain();
  EXPECT_THAT(Save(), AllOf(HasSubstr("confirmed"), HasSubstr("waiting")));
}

// Another program removes the save under the game, or moves an empty file into its place, as `rm` and `mv` do. The
// backend holds it open, writes it back whole, and the player is told once; play goes on in the file that has its name.
TEST_F(Connection, ASaveRemovedOrReplacedInPlayIsWrittenBackAndToldOnce) {
  StartSession();
  NetManager::StartHeartBeat();
  const std::filesystem::path save = game.backendSettings.dataDir / "backend.sqlite";
  const struct {
    const char* change;
    std::function<void()> make;
    const char* words;
  } cases[] = {
      {"removed", [&] { std::filesystem::remove(save); }, "Another program removed the save, "},
      {"an empty file moved into its place",
       [&] {
         engine::Files::Write(game.DataFolder() + "/empty", "");
         std::filesystem::rename(game.DataFolder() + "/empty", save);
       },
       "Another program put an empty file in the place of the save, "},
  };
  int played = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    SendTransaction<Note>("before" + ToText(played));
    game.RunUntil(TransactionManagerNew::IsIdle);

    c.make();
    SendTransaction<Note>("after" + ToText(played));
    game.RunUntil(TransactionManagerNew::IsIdle);
    game.RunFor(1);
    EXPECT_EQ(BoxTitle(), "About your save");
    EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"),
                AllOf(HasSubstr(c.words), HasSubstr(save.string()), HasSubstr("with nothing lost")));
    game.Screenshot(played == 0 ? "save_removed_in_play" : "save_replaced_in_play");
    game.Tap("MessageBoxPanel/OkBtn");

    // Told once, though the heartbeat and the saves go on.
    SendTransaction<Note>("later" + ToText(played));
    game.RunFor(35);
    EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
    const std::string onDisk =
        engine::Files::Read(save).value_or("") + engine::Files::Read(save.string() + "-wal").value_or("");
    for (const std::string& note : {"before", "after", "later"}) {
      EXPECT_THAT(onDisk, HasSubstr(note + ToText(played)));
    }
    ++played;
  }
}

// A program that cuts the save again and again, as `truncate` in a loop does, brings a notice with every write-back,
// many a second. While the first box is read, those that follow are told in it: the latest in full, since it says how
// the save stands now, and every file that the others kept, so that one tap ends it and no kept file goes untold.
TEST_F(Connection, NoticesThatComeWhileTheSavesBoxIsReadAreToldInIt) {
  StartSession();
  const std::filesystem::path save = game.backendSettings.dataDir / "backend.sqlite";
  const auto cutAndKept = [&](int number) {
    const backend::MetInItsPlace cut{.what = backend::MetInItsPlace::What::CutFile,
                                     .keptAs = save.parent_path() / ("backend.replaced-" + ToText(number) + ".sqlite"),
                                     .bytes = 4096};
    return backend::SaveWrittenBack{.save = save, .hadBytes = 65536, .met = {cut}}.Words();
  };
  const std::string logKept = (save.parent_path() / "backend.log-without-save-1.sqlite-wal").string();

  SaveNotice::Tell(cutAndKept(1));
  game.RunFor(0.5);
  ASSERT_EQ(BoxTitle(), "About your save");
  for (int number = 2; number <= 40; ++number) {
    SaveNotice::Tell(cutAndKept(number) + (number == 20 ? " Its log is kept as " + logKept + "." : ""));
    if (number % 3 == 0) game.RunFor(0.05);
  }
  game.RunFor(0.5);

  const std::string told = game.TextOf("MessageBoxPanel/ContentLbl");
  EXPECT_THAT(told, testing::AllOf(HasSubstr(cutAndKept(40)), HasSubstr("39 before the one above"),
                                   HasSubstr("backend.log-without-save-1.sqlite-wal, backend.replaced-1.sqlite to "
                                             "backend.replaced-39.sqlite (in " +
                                             save.parent_path().string() + ")")));
  game.Screenshot("save_notices_told_in_one_box");
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(3);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel")) << "One tap reads them all";

  // One that comes once that box is closed has a box of its own, with nothing told again.
  SaveNotice::Tell(cutAndKept(41));
  game.RunFor(0.5);
  EXPECT_EQ(game.TextOf("MessageBoxPanel/ContentLbl"), cutAndKept(41));
}

// The box of the save's notices on the smallest window that the game is played in and on a common one: a long notice
// rises into the room under the title, a longer one, as a start tells what was done to the save when the game was last
// played, grows the box, and one longer than the screen holds scrolls, each at a size that is read, where shrinking it
// to fit drew it 9 pixels high; the box and its button stay on screen, clear of the text.
class SaveNoticeOnAWindow : public Connection, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  SaveNoticeOnAWindow() { std::tie(game.window.width, game.window.height) = GetParam(); }

  // The rectangle of the widget on screen, in pixels.
  static engine::Rect OnScreen(const Node& widget) {
    const engine::Rect local = widget.GetRectTransform()->LocalRect();
    const engine::Vec2 one = engine::Canvas::LocalToScreen(widget, local.Min());
    const engine::Vec2 other = engine::Canvas::LocalToScreen(widget, local.Max());
    return engine::Rect::FromCorners(glm::min(one, other), glm::max(one, other));
  }
};

TEST_P(SaveNoticeOnAWindow, ALongNoticeIsReadAtItsSizeAndScrollsWhereTheScreenIsShort) {
  StartSession();
  const std::filesystem::path save = game.backendSettings.dataDir / "backend.sqlite";
  const auto writtenOver = [&](int number) {
    const backend::MetInItsPlace file{
        .what = backend::MetInItsPlace::What::WrittenOver,
        .keptAs = save.parent_path() / ("backend.replaced-" + ToText(number) + ".sqlite"),
        .logsKept = {save.parent_path() / ("backend.replaced-" + ToText(number) + ".sqlite-wal")}};
    return backend::SaveWrittenBack{.save = save, .met = {file}, .logsKept = {save.string() + "-wal"}}.Words(
        backend::ToldWhen::AtTheNextStart);
  };
  const std::string logDeleted = backend::SaveLogDeleted{.save = save, .log = save.string() + "-wal"}.Words();
  const struct {
    const char* notice;
    std::vector<std::string> told;
  } cases[] = {
      {"log_deleted", {logDeleted}},
      {"one", {writtenOver(1)}},
      {"a storm", {writtenOver(1), writtenOver(2), writtenOver(3), writtenOver(4), writtenOver(5), writtenOver(6)}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.notice);
    for (const std::string& words : c.told) SaveNotice::Tell(words);
    game.RunFor(1);
    ASSERT_EQ(BoxTitle(), "About your save");
    EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"), HasSubstr(c.told.back()));

    auto& text = *game.Widget("MessageBoxPanel/ContentLbl").FindComponent<engine::Text>();
    const float pixelsPerUnit = engine::Canvas::RootOf(text.GetNode())->ScaleFactor();
    EXPECT_GE(static_cast<float>(text.FontSize()) * pixelsPerUnit, 16) << "Its letters' size on screen, in pixels";
    EXPECT_GE(text.GetRectTransform().Height(), text.PreferredHeight()) << "It is shrunk to fit";
    const engine::Rect screen{0, 0, engine::Screen::Size().x, engine::Screen::Size().y};
    const engine::Rect view = OnScreen(game.Widget("MessageBoxPanel/ContentView"));
    const engine::Rect box = OnScreen(game.Widget("MessageBoxPanel/BackImg"));
    const engine::Rect ok = OnScreen(game.Widget("MessageBoxPanel/OkBtn"));
    for (const auto& [what, place] : {std::pair{"text", view}, {"box", box}, {"button", ok}}) {
      EXPECT_EQ(screen.Intersection(place), place) << "Its " << what << " lies off the screen";
    }
    EXPECT_FALSE(view.Overlaps(ok)) << "The text covers the button";
    game.Screenshot(Format("save_notice_{0}_{1}x{2}", c.notice, game.window.width, game.window.height));

    // What the box cannot hold is dragged into view, to its last line.
    auto& scroll = *game.Widget("MessageBoxPanel/ContentView").FindComponent<engine::ScrollRect>();
    const bool scrolls = text.GetRectTransform().Height() > view.height / pixelsPerUnit + 1;
    EXPECT_EQ(game.IsShown("MessageBoxPanel/ContentBar"), scrolls);
    for (int drag = 0; drag < 10 && scroll.VerticalNormalizedPosition() > 0.01f; ++drag) {
      game.Drag({view.Center().x, view.Min().y + view.height * 0.1f},
                {view.Center().x, view.Min().y + view.height * 0.9f});
      game.RunFor(1);
    }
    if (scrolls)
      game.Screenshot(Format("save_notice_{0}_scrolled_{1}x{2}", c.notice, game.window.width, game.window.height));
    if (scrolls) EXPECT_LE(scroll.VerticalNormalizedPosition(), 0.01f) << "Its last line comes into view";

    game.Tap("MessageBoxPanel/OkBtn");
    game.RunFor(2);
    EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
  }
}

INSTANTIATE_TEST_SUITE_P(SmallAndCommon, SaveNoticeOnAWindow,
                         testing::Values(std::pair(1024, 640), std::pair(1280, 800)),
                         [](const auto& info) { return Format("{0}x{1}", info.param.first, info.param.second); });

// The backend hands over in one text, a paragraph each, the notices that came before it was asked, as write-backs that
// follow each other within a frame bring them. Each is a notice of its own: the box opens with the first, and tells the
// latest alone in full and how many came before it, where two came in full and the count left one out.
TEST_F(Connection, NoticesHandedOverTogetherAreToldEachAsOne) {
  StartSession();
  const std::filesystem::path save = game.backendSettings.dataDir / "backend.sqlite";
  const auto replacedBy = [&](int number) {
    const backend::MetInItsPlace file{.keptAs = save.parent_path() / ("backend.replaced-" + ToText(number) + ".sqlite"),
                                      .isNoSave = true};
    return backend::SaveWrittenBack{.save = save, .met = {file}}.Words();
  };

  SaveNotice::Tell(replacedBy(1) + "\n\n" + replacedBy(2));
  game.RunFor(0.5);
  ASSERT_EQ(BoxTitle(), "About your save");
  SaveNotice::Tell(replacedBy(3) + "\n\n" + replacedBy(4));
  game.RunFor(0.5);

  EXPECT_EQ(game.TextOf("MessageBoxPanel/ContentLbl"),
            replacedBy(4) +
                "\n\nNotices about the save while this box was open: 3 before the one above. Every file that they "
                "kept is kept still: backend.replaced-1.sqlite to backend.replaced-3.sqlite (in " +
                save.parent_path().string() + ").");
}

// The backend looks at the save every second, also while the player does nothing: what it saw is shown as it sees it,
// with no request to carry it, long before the heartbeat's next one.
TEST_F(Connection, ASaveRemovedWhileThePlayerDoesNothingIsToldAtOnce) {
  const int requests = IdleAfterAConfirmedChange();

  const std::filesystem::path save = game.backendSettings.dataDir / "backend.sqlite";
  std::filesystem::remove(save);
  // The backend's watch keeps its own time, which the game's stepped clock does not hold.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(save) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ASSERT_TRUE(std::filesystem::exists(save));

  // The notice follows the file by a moment on the backend's thread; the heartbeat would ask only after 30 s of play.
  for (int tries = 0; tries < 600 && !game.IsShown("MessageBoxPanel") && std::chrono::steady_clock::now() < deadline;
       ++tries) {
    game.RunFor(0.04);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(BoxTitle(), "About your save");
  EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"),
              AllOf(HasSubstr("Another program removed the save, " + save.string()), HasSubstr("with nothing lost")));
  EXPECT_EQ(RequestsMade(), requests);
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(35);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
  EXPECT_THAT(Save(), HasSubstr("confirmed"));
}

// The save removed with its folder waits in the game until the folder is made again; then it is written back, and one
// box tells both that and that what waited is saved.
TEST_F(Connection, ASaveRemovedWithItsFolderIsToldInOneBoxOnceTheFolderIsBack) {
  StartSession();
  NetManager::StartHeartBeat();
  SendTransaction<Note>("confirmed");
  game.RunUntil(TransactionManagerNew::IsIdle);

  const std::filesystem::path folder = game.backendSettings.dataDir;
  game.Errors().Allow("保存 失败");
  std::filesystem::remove_all(folder);
  SendTransaction<Note>("waiting");
  game.RunFor(2);
  EXPECT_EQ(BoxTitle(), "Progress is not being saved");
  EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"), HasSubstr("mkdir -p " + folder.string()));
  game.Tap("MessageBoxPanel/OkBtn");
  // The player is never told that the server was lost: the tries that the backend refuses make the heartbeat ask
  // whether it is there, and it answers.
  game.RunFor(40);
  EXPECT_FALSE(game.IsShown("NetHintPanel"));
  EXPECT_FALSE(game.IsShown("NetReconnectPanel"));

  ExpectOneBoxOnceTheFolderIsMadeAgain(folder);
  EXPECT_THAT(Save(), AllOf(HasSubstr("confirmed"), HasSubstr("waiting")));
}

// The save removed with its folder, as `rm -r` leaves it and as a move of the folder to another disk does, while the
// player does nothing: the backend cannot write it back, and says why as soon as its watch sees it, with no change to
// refuse. The change that it then refuses in the same words is the fault already told, and brings no second box.
TEST_F(Connection, ASaveRemovedWithItsFolderWhileThePlayerDoesNothingIsToldAtOnceAndOnce) {
  const int requests = IdleAfterAConfirmedChange();

  const std::filesystem::path folder = game.backendSettings.dataDir;
  game.Errors().Allow("保存 失败");
  std::filesystem::remove_all(folder);
  RunUntilTheBackendsWatchShowsABox();
  EXPECT_EQ(BoxTitle(), "Progress is not being saved");
  const std::string told = game.TextOf("MessageBoxPanel/ContentLbl");
  EXPECT_THAT(told,
              testing::AllOf(HasSubstr("Another program removed the save, " + (folder / "backend.sqlite").string()),
                             HasSubstr("mkdir -p " + folder.string())));
  EXPECT_EQ(RequestsMade(), requests);
  game.Tap("MessageBoxPanel/OkBtn");

  SendTransaction<Note>("waiting");
  game.RunFor(10);
  EXPECT_GT(game.Backend().RequestCount("PostTransaction"), requests) << "The change was sent, and refused";
  EXPECT_FALSE(game.IsShown("MessageBoxPanel")) << "The same words are not told again";
  EXPECT_TRUE(UnsavedProgress::IsSignDue());

  ExpectOneBoxOnceTheFolderIsMadeAgain(folder);
  EXPECT_THAT(Save(), AllOf(HasSubstr("confirmed"), HasSubstr("waiting")));
}

// A game that plays with the backend in another program asks it every second what its watch has seen, so it is told
// of its save as soon as the backend sees it, with no change of the player's to carry it: a save removed as written
// back, and one removed with its folder as not kept until the folder is back. The change then refused in the same
// words brings no second box.
TEST_F(Connection, AGameWithTheBackendInAnotherProgramIsToldOfItsSaveAtOnceWhileThePlayerDoesNothing) {
  const int requests = IdleAfterAConfirmedChange();
  SaveNotice::ListenTo(SaveNewsPoll::Listener(), /*isServerHere=*/false);

  const std::filesystem::path folder = game.backendSettings.dataDir;
  const std::filesystem::path save = folder / "backend.sqlite";
  std::filesystem::remove(save);
  RunUntilTheBackendsWatchShowsABox();
  EXPECT_EQ(BoxTitle(), "About your save");
  EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"),
              AllOf(HasSubstr("Another program removed the save, " + save.string()), HasSubstr("with nothing lost")));
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(1);

  game.Errors().Allow("保存 失败");
  std::filesystem::remove_all(folder);
  RunUntilTheBackendsWatchShowsABox();
  EXPECT_EQ(BoxTitle(), "Progress is not being saved");
  EXPECT_THAT(
      game.TextOf("MessageBoxPanel/ContentLbl"),
      AllOf(HasSubstr("Another program removed the save, " + save.string()), HasSubstr("mkdir -p " + folder.string())));
  EXPECT_EQ(RequestsMade(), requests);
  game.Tap("MessageBoxPanel/OkBtn");

  SendTransaction<Note>("waiting");
  game.RunFor(10);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel")) << "The same words are not told again";
  ExpectOneBoxOnceTheFolderIsMadeAgain(folder);
  EXPECT_THAT(Save(), AllOf(HasSubstr("confirmed"), HasSubstr("waiting")));
}

// The window closed while the backend cannot write the save back, with nothing waiting: no file holds what was played
// since the game started, so closing asks, as with a change waiting, where it quit and lost all of it.
TEST_F(Connection, ClosingTheWindowWhileTheSaveIsHeldByTheGameAloneAsksAndWaitsForIt) {
  IdleAfterAConfirmedChange();
  const std::filesystem::path folder = game.backendSettings.dataDir;
  game.Errors().Allow("保存 失败");
  // The picture of the close box's second button comes with the downloads, which this client has not made.
  game.Errors().Allow("资源无配置：UI/common/common_anniu3");
  std::filesystem::remove_all(folder);
  RunUntilTheBackendsWatchShowsABox();
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(1);
  ASSERT_TRUE(TransactionManagerNew::IsIdle());

  Application::RequestClose();
  game.RunFor(1);
  EXPECT_EQ(Application::RequestedExit(), ExitRequest::None);
  EXPECT_EQ(BoxTitle(), "Progress is not saved yet");
  EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"), HasSubstr("mkdir -p " + folder.string()));
  // Quitting loses what no file holds, which is more than what came after saving stopped: the box says no less.
  EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"), Not(HasSubstr("since it stopped saving")));
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(2);
  EXPECT_EQ(Application::RequestedExit(), ExitRequest::None) << "Waiting waits for the save to be written back";
  EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"), Not(HasSubstr("since it stopped saving")));

  std::filesystem::create_directories(folder);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (Application::RequestedExit() == ExitRequest::None && std::chrono::steady_clock::now() < deadline) {
    game.RunFor(0.04);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  EXPECT_EQ(Application::RequestedExit(), ExitRequest::Quit);
  EXPECT_THAT(Save(), HasSubstr("confirmed"));
  EXPECT_TRUE(std::filesystem::exists(folder / "backend.sqlite"));
}

// The same with the backend in another program, which holds what it cannot write for as long as it runs: closing the
// game loses nothing, so it quits at once, where it asked as if only the running game held the farm.
TEST_F(Connection, ClosingTheWindowWhileTheBackendInAnotherProgramHoldsTheSaveQuitsAtOnce) {
  IdleAfterAConfirmedChange();
  SaveNotice::ListenTo(SaveNewsPoll::Listener(), /*isServerHere=*/false);
  game.Errors().Allow("保存 失败");
  std::filesystem::remove_all(game.backendSettings.dataDir);
  RunUntilTheBackendsWatchShowsABox();
  EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"), Not(HasSubstr("no file holds it")));
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(1);
  ASSERT_TRUE(TransactionManagerNew::IsIdle());

  Application::RequestClose();
  game.RunFor(1);
  EXPECT_EQ(Application::RequestedExit(), ExitRequest::Quit);
}

// A save cut short in play whose write-back reads back damaged can take nothing more until the game starts again. The
// box says so in the backend's words alone, which say to quit, and its button quits; nothing is sent again, and
// closing the window quits rather than waiting for a save that cannot come.
TEST_F(Connection, ASaveThatCannotBeKeptUntilTheGameStartsAgainIsToldSoWithAButtonThatQuits) {
  game.backendSettings.disk = std::make_shared<SpoilingDisk>();
  StartSession();
  NetManager::StartHeartBeat();
  SendTransaction<Note>("confirmed");
  game.RunUntil(TransactionManagerNew::IsIdle);

  const std::filesystem::path save = CutTheSaveForGood();
  const std::string words = game.TextOf("MessageBoxPanel/ContentLbl");
  EXPECT_THAT(words, AllOf(HasSubstr("Another program cut the save, " + save.string()),
                           HasSubstr("reads back damaged, so nothing more can be saved"),
                           HasSubstr("Quit, and start the game again"), Not(HasSubstr("Keep the game open")),
                           Not(HasSubstr("as soon as the save takes writes again"))));
  EXPECT_EQ(game.TextOf("MessageBoxPanel/OkBtn/OkLbl"), "Quit");
  game.Screenshot("save_stopped_until_restart");
  game.Tap("MessageBoxPanel/CloseBtn");

  const int tries = game.Backend().RequestCount("PostTransaction");
  game.RunFor(40);
  EXPECT_EQ(game.Backend().RequestCount("PostTransaction"), tries);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
  EXPECT_FALSE(game.IsShown("NetHintPanel"));
  EXPECT_TRUE(UnsavedProgress::IsSignDue());

  // The sign's tap shows the same box again.
  UnsavedProgress::ShowBoxAgain();
  game.RunFor(1);
  EXPECT_EQ(game.TextOf("MessageBoxPanel/ContentLbl"), words);
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(1);
  EXPECT_EQ(Application::RequestedExit(), ExitRequest::Quit);
}

// The same while the player does nothing: the backend's watch sees the cut and tells it at once, as lasting, in the box
// that quits, to the game in its process and to one that asks it from another program; the change that the backend
// then refuses in the same words brings no second box.
class SaveStoppedWhileThePlayerDoesNothing : public Connection, public testing::WithParamInterface<bool> {
 protected:
  bool IsTheBackendInAnotherProgram() const { return GetParam(); }
};

TEST_P(SaveStoppedWhileThePlayerDoesNothing, IsToldAtOnceInTheBoxThatQuits) {
  game.backendSettings.disk = std::make_shared<SpoilingDisk>();
  StartSession();
  if (IsTheBackendInAnotherProgram()) SaveNotice::ListenTo(SaveNewsPoll::Listener(), /*isServerHere=*/false);
  SendTransaction<Note>("confirmed");
  game.RunUntil(TransactionManagerNew::IsIdle);
  game.Errors().Allow("保存 失败");
  game.Errors().Allow("资源无配置：UI/common/common_anniu3");
  const std::filesystem::path save = game.backendSettings.dataDir / "backend.sqlite";
  std::filesystem::resize_file(save, std::filesystem::file_size(save) / 2);

  RunUntilTheBackendsWatchShowsABox();
  EXPECT_EQ(BoxTitle(), "Progress is not being saved");
  EXPECT_THAT(
      game.TextOf("MessageBoxPanel/ContentLbl"),
      AllOf(HasSubstr("Another program cut the save, " + save.string()),
            HasSubstr("reads back damaged, so nothing more can be saved"), Not(HasSubstr("Keep the game open"))));
  EXPECT_EQ(game.TextOf("MessageBoxPanel/OkBtn/OkLbl"), "Quit");
  game.Tap("MessageBoxPanel/CloseBtn");

  SendTransaction<Note>("waiting");
  game.RunFor(10);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel")) << "The same words are not told again";
  EXPECT_TRUE(UnsavedProgress::IsSignDue());
}

INSTANTIATE_TEST_SUITE_P(Connection, SaveStoppedWhileThePlayerDoesNothing, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& backend) {
                           return backend.param ? "BackendInAnotherProgram" : "BackendInTheGame";
                         });

// Closing the window once nothing more can be kept has nothing to wait for.
TEST_F(Connection, ClosingTheWindowOnceTheSaveCannotBeKeptUntilTheGameStartsAgainQuits) {
  game.backendSettings.disk = std::make_shared<SpoilingDisk>();
  StartSession();
  CutTheSaveForGood();
  game.Tap("MessageBoxPanel/CloseBtn");
  game.RunFor(1);

  Application::RequestClose();
  EXPECT_EQ(Application::RequestedExit(), ExitRequest::Quit);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
}

// The box that tells of a full disk is taken away unread when something hides every panel, as a lesson or a level
// reached does, and when another box shows in its place. It waits for the other box to be answered rather than
// answering it, since that one may try again whatever the player says, and it is told until the player answers it.
TEST_F(Connection, AFullDiskIsToldUntilThePlayerAnswersTheBox) {
  StartSession();
  FillTheDisk();
  const Ref<MessageBoxInfo> other = MessageBoxInfo::Get();
  other->title = "Another box";
  int otherAnswers = 0;
  other->okCallback = other->closeCallback = Action([&] { ++otherAnswers; });
  GameManager::ShowMessageBox2(other);
  SendTransaction<Note>("waiting");
  game.RunFor(2);
  EXPECT_EQ(BoxTitle(), "Another box");
  EXPECT_EQ(otherAnswers, 0);

  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(1);
  EXPECT_EQ(otherAnswers, 1);
  EXPECT_EQ(BoxTitle(), "Progress is not being saved");

  UICollection::GetIns().HideAllUI(UIPanel::Main);
  game.RunFor(1);
  EXPECT_EQ(BoxTitle(), "Progress is not being saved");
  const Ref<MessageBoxInfo> replacing = MessageBoxInfo::Get();
  replacing->title = "In its place";
  GameManager::ShowMessageBox2(replacing);
  game.RunFor(1);
  game.Tap("MessageBoxPanel/CloseBtn");
  game.RunFor(1);
  EXPECT_EQ(BoxTitle(), "Progress is not being saved");

  game.Tap("MessageBoxPanel/CloseBtn");
  game.RunFor(12);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
  EXPECT_FALSE(TransactionManagerNew::IsIdle());
}

// A tap beside the box, on the dimmed background, may have been meant for what lies beneath, as a lesson's next step,
// so the box comes back for as long as nothing is kept and goes only by its own buttons. The news that saving works
// again is told once, however it is closed.
TEST_F(Connection, AFullDiskIsToldAgainAfterATapBesideTheBox) {
  constexpr engine::Vec2 kBesideTheBox{20, 360};
  StartSession();
  FillTheDisk();
  SendTransaction<Note>("waiting");
  game.RunUntil([&] { return game.IsShown("MessageBoxPanel"); }, 2);

  // At once, while the box opens, and again once it stands.
  for (const double wait : {0.0, 1.0}) {
    game.RunFor(wait);
    game.TapAt(kBesideTheBox);
    game.RunFor(1);
    ASSERT_TRUE(game.IsShown("MessageBoxPanel/TitleLbl"));
    EXPECT_EQ(BoxTitle(), "Progress is not being saved");
  }

  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(12);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel"));

  TakeWritesAgain();
  game.RunFor(1);
  EXPECT_EQ(BoxTitle(), "Saving works again");
  game.TapAt(kBesideTheBox);
  game.RunFor(6);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
  EXPECT_THAT(Save(), HasSubstr("waiting"));
}

// Saving that works again is news for the box that said it stopped, whose place it takes while that is read. Another
// box that is read then, such as one that says that a download has no room, keeps its place until it is answered, and
// the news comes after it.
TEST_F(Connection, SavingThatWorksAgainTakesThePlaceOfNoOtherBox) {
  StartSession();
  for (const bool isNotSavedBoxOpen : {true, false}) {
    SCOPED_TRACE(isNotSavedBoxOpen ? "its own box open" : "another box open");
    FillTheDisk();
    SendTransaction<Note>(isNotSavedBoxOpen ? "waiting" : "waiting again");
    game.RunUntil([&] { return game.IsShown("MessageBoxPanel"); }, 2);
    game.RunFor(1);
    ASSERT_EQ(BoxTitle(), "Progress is not being saved");
    int otherAnswers = 0;
    if (!isNotSavedBoxOpen) {
      game.Tap("MessageBoxPanel/OkBtn");
      game.RunFor(1);
      const Ref<MessageBoxInfo> other = MessageBoxInfo::Get();
      other->title = "Another box";
      other->okCallback = other->closeCallback = Action([&] { ++otherAnswers; });
      FaultBox::Show(other);
      game.RunFor(1);
    }

    TakeWritesAgain();
    game.RunFor(1);
    if (!isNotSavedBoxOpen) {
      EXPECT_EQ(BoxTitle(), "Another box");
      EXPECT_EQ(otherAnswers, 0);
      game.Tap("MessageBoxPanel/OkBtn");
      game.RunFor(1);
      EXPECT_EQ(otherAnswers, 1);
    }
    EXPECT_EQ(BoxTitle(), "Saving works again");
    game.Tap("MessageBoxPanel/OkBtn");
    game.RunFor(1);
    EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
  }
  EXPECT_THAT(Save(), AllOf(HasSubstr("waiting"), HasSubstr("waiting again")));
}

// The window's close button, while the disk is full and a change waits that the game has not yet tried to save.
class ClosingOnAFullDisk : public Connection, public testing::WithParamInterface<std::string> {};

TEST_P(ClosingOnAFullDisk, AsksWhetherToWaitAndDoesWhatTheButtonSays) {
  const std::string& button = GetParam();
  CloseWhileAChangeWaitsOnAFullDisk();
  EXPECT_EQ(BoxTitle(), "Progress is not saved yet");
  EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"), HasSubstr("no room left on the disk"));
  EXPECT_EQ(game.TextOf("MessageBoxPanel/OkLbl"), "Wait");
  EXPECT_EQ(game.TextOf("MessageBoxPanel/CancelLbl"), "Quit now");
  if (button == "OkBtn") game.Screenshot("save_not_kept_on_close");
  EXPECT_EQ(Application::RequestedExit(), ExitRequest::None);

  game.Tap("MessageBoxPanel/" + button);
  game.RunFor(12);
  const bool quitsNow = button == "CancelBtn";
  EXPECT_EQ(Application::RequestedExit(), quitsNow ? ExitRequest::Quit : ExitRequest::None);
  if (quitsNow) {
    EXPECT_THAT(Save(), AllOf(HasSubstr("confirmed"), Not(HasSubstr("waiting"))));
    return;
  }
  // The player who waits sees why the game is still open, and how to quit all the same.
  if (button == "OkBtn") {
    EXPECT_EQ(BoxTitle(), "Waiting to save");
    EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"),
                AllOf(HasSubstr("no room left on the disk"), HasSubstr("closes by itself")));
    EXPECT_EQ(game.TextOf("MessageBoxPanel/OkLbl"), "Quit now");
    EXPECT_FALSE(game.IsShown("MessageBoxPanel/CancelBtn"));
    game.Screenshot("waiting_to_save");
  } else {
    EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
  }

  TakeWritesAgain();
  game.RunFor(1);
  EXPECT_THAT(Save(), AllOf(HasSubstr("confirmed"), HasSubstr("waiting")));
  // Wait closes once all is saved; the close button takes the player back to the game.
  EXPECT_EQ(Application::RequestedExit(), button == "OkBtn" ? ExitRequest::Quit : ExitRequest::None);
}

INSTANTIATE_TEST_SUITE_P(Connection, ClosingOnAFullDisk, testing::Values("OkBtn", "CancelBtn", "CloseBtn"));

// Whoever waits may still quit: with the box's button, or by closing the window again.
class QuittingWhileWaitingToSave : public Connection, public testing::WithParamInterface<bool> {};

TEST_P(QuittingWhileWaitingToSave, QuitsAtOnceAndKeepsWhatWasSaved) {
  const bool byTheButton = GetParam();
  CloseWhileAChangeWaitsOnAFullDisk();
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(1);
  ASSERT_EQ(BoxTitle(), "Waiting to save");

  if (byTheButton) {
    game.Tap("MessageBoxPanel/OkBtn");
  } else {
    Application::RequestClose();
  }
  game.RunFor(1);
  EXPECT_EQ(Application::RequestedExit(), ExitRequest::Quit);
  EXPECT_THAT(Save(), AllOf(HasSubstr("confirmed"), Not(HasSubstr("waiting"))));
}

INSTANTIATE_TEST_SUITE_P(Connection, QuittingWhileWaitingToSave, testing::Bool());

// The preferences file keeps the account and what the store has yet to hand over.
TEST_F(Connection, PreferencesThatAFullDiskCannotTakeAreToldAndWaitedForOnClose) {
  StartSession();
  const std::string path = engine::Preferences::FilePath();
  engine::Preferences::SetString("sdk.unfinishedPurchases", "before");
  game.RunFor(1);
  const std::optional<std::string> good = engine::Files::Read(path);
  ASSERT_THAT(good, testing::Optional(HasSubstr("before")));

  auto full = FillThePreferencesDisk();
  engine::Preferences::SetString("sdk.unfinishedPurchases", "after");
  game.RunFor(1);
  EXPECT_EQ(BoxTitle(), "Progress is not being saved");
  EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"),
              AllOf(HasSubstr("no room left on the disk"), HasSubstr(path), HasSubstr("your account")));
  game.Screenshot("preferences_not_kept");
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(5);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
  EXPECT_EQ(engine::Files::Read(path), good);

  // Nothing waits to be sent, yet closing would lose what the file has not taken.
  ASSERT_TRUE(TransactionManagerNew::IsIdle());
  Application::RequestClose();
  game.RunFor(1);
  EXPECT_EQ(BoxTitle(), "Progress is not saved yet");
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(5);
  EXPECT_EQ(BoxTitle(), "Waiting to save");
  EXPECT_EQ(Application::RequestedExit(), ExitRequest::None);

  // The file is tried again every few seconds, not every frame.
  full.reset();
  game.RunFor(5);
  EXPECT_EQ(Application::RequestedExit(), ExitRequest::Quit);
  EXPECT_THAT(engine::Files::Read(path), testing::Optional(HasSubstr("after")));
}

// While playing on, the player is told once the file takes what waited.
TEST_F(Connection, PreferencesWrittenAgainAreToldAsSavingThatWorksAgain) {
  StartSession();
  auto full = FillThePreferencesDisk();
  engine::Preferences::SetString("noticeKey", "[\"store\"]");
  game.RunFor(1);
  game.Tap("MessageBoxPanel/OkBtn");

  full.reset();
  game.RunFor(5);
  EXPECT_EQ(BoxTitle(), "Saving works again");
  EXPECT_FALSE(engine::Preferences::WriteFault());
  EXPECT_THAT(engine::Files::Read(engine::Preferences::FilePath()), testing::Optional(HasSubstr("store")));
}

// A notice that comes while the box that says that nothing is saved is read, as when the data folder is moved just as
// the game writes its preferences: once they are written again, the notice takes that box's place with the news, in
// one box that one tap closes, where each waited for the other to close and the box said that nothing was saved.
TEST_F(Connection, ANoticeWhileNothingIsSavedIsToldWithSavingThatWorksAgainInThePlaceOfThatBox) {
  StartSession();
  auto full = FillThePreferencesDisk();
  engine::Preferences::SetString("noticeKey", "[\"store\"]");
  game.RunFor(1);
  ASSERT_EQ(BoxTitle(), "Progress is not being saved");
  const std::string notice = "The folder of the save was moved while the game was playing.";
  SaveNotice::Tell(notice);
  game.RunFor(1);
  EXPECT_EQ(BoxTitle(), "Progress is not being saved");

  full.reset();
  game.RunFor(5);
  EXPECT_EQ(BoxTitle(), "About your save");
  EXPECT_EQ(game.TextOf("MessageBoxPanel/ContentLbl"),
            notice + "\n\nEverything that you did while it could not be saved has been saved now.");
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(3);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel")) << "One tap reads it, and no box follows";
  EXPECT_FALSE(UnsavedProgress::IsSignDue());
}

// The settings are lost, the farm is not, and the damaged file stays for whoever wants it.
TEST_F(Connection, DamagedPreferencesAreSetAsideAndTheResetIsTold) {
  const std::string path = game.DataFolder() + "/preferences.json";
  const std::string damaged = "{\"Sound\": 0, \"UserNa";
  engine::Files::Write(path, damaged);
  game.Errors().Allow("The preferences in " + path + " are damaged");
  StartSession();
  game.RunFor(1);

  const std::string aside = game.DataFolder() + "/preferences.damaged-1.json";
  EXPECT_EQ(BoxTitle(), "Your settings start afresh");
  EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"),
              AllOf(HasSubstr(path), HasSubstr(aside), HasSubstr("Your farm is not in that file")));
  game.Screenshot("preferences_set_aside");
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(5);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
  EXPECT_EQ(engine::Files::Read(aside), damaged);
  EXPECT_THAT(engine::Files::Read(path), testing::Optional(testing::Not(HasSubstr("UserNa\n"))));
}

// Told as what it is, not as damaged words.
TEST_F(Connection, AFolderInThePlaceOfThePreferencesIsToldAsAFolder) {
  const std::string path = game.DataFolder() + "/preferences.json";
  std::filesystem::create_directories(path);
  game.Errors().Allow("The preferences in " + path + " are a folder, not a file");
  StartSession();
  game.RunFor(1);

  EXPECT_EQ(BoxTitle(), "Your settings start afresh");
  EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"),
              AllOf(HasSubstr(path + ", where the game keeps your settings on this computer, is a folder, not a file"),
                    HasSubstr(game.DataFolder() + "/preferences.damaged-1.json")));
  game.Screenshot("preferences_folder_set_aside");
}

TEST_F(Connection, TheSpinnerShowsFromTwentyOneWaitingSavesUntilSeven) {
  StartSession();
  CutOff("PostTransaction");
  for (int i = 0; i < 20; ++i) SendTransaction<Note>(ToText(i));
  game.RunFor(1);
  EXPECT_FALSE(game.IsShown("NetReconnectPanel"));

  SendTransaction<Note>("last");
  game.Widget("NetReconnectPanel");
  game.Screenshot("net_reconnect");
  game.Backend().ClearFaults();
  game.RunUntil([&] { return !game.IsShown("NetReconnectPanel"); });
  EXPECT_THAT(Save(), AllOf(HasSubstr(R"("13":1)"), Not(HasSubstr(R"("15":1)"))));
}

TEST_F(Connection, ClosingTheReconnectBoxTriesAgainAndNothingIsLost) {
  StartSession();
  NetManager::StartHeartBeat();
  CutOff("");
  SendTransaction<Note>("offline");
  game.Widget("NetHintPanel");
  EXPECT_TRUE(NetManager::NetClose);
  EXPECT_FALSE(game.IsShown("NetHintPanel/CancelBtn"));

  game.Backend().ClearFaults();
  game.Tap("NetHintPanel/CloseBtn");
  game.RunUntil(TransactionManagerNew::IsIdle);
  EXPECT_FALSE(NetManager::NetClose);
  EXPECT_THAT(Save(), HasSubstr("offline"));
}

TEST_F(Connection, TheHeartbeatNoticesAnEndedSessionAfterThirtySilentSeconds) {
  StartSession();
  NetManager::StartHeartBeat();
  game.Backend().EndSession(game.Account());
  game.RunFor(29);
  EXPECT_FALSE(game.IsShown("NetHintPanel"));

  game.RunFor(3);
  EXPECT_TRUE(game.IsShown("NetHintPanel/CancelBtn"));
  game.Screenshot("net_relogin");
}

TEST_F(Connection, ConfirmingARefusedVersionEndsTheApplication) {
  StartClient();
  game.Backend().Inject({.service = "LoginGame", .kind = FaultKind::Refuse, .code = LoginError::SERVER_REFUSE});
  LogIn();
  EXPECT_EQ(game.TextOf("NetHintPanel/ContentLbl"), "version error, please update your client, will exit.[-1001]");
  game.RunFor(1);
  game.Screenshot("net_refused");

  game.Tap("NetHintPanel/OkBtn");
  EXPECT_EQ(Application::RequestedExit(), ExitRequest::Quit);
}

TEST_F(Connection, TheAccountPanelOffersLinkingToAGuestAndLoggingOutOnceLinked) {
  StartClient();
  AccountManager::Instance().UpdateExpressAccount(true);
  AccountManager::Instance().Open();
  game.RunFor(1);
  EXPECT_TRUE(game.IsShown("SignInBtn"));
  EXPECT_FALSE(game.IsShown("LogoutBtn"));
  game.Screenshot("net_account");

  AccountManager::Instance().UpdateExpressAccount(false);
  EXPECT_FALSE(game.IsShown("SignInBtn"));
  EXPECT_TRUE(game.IsShown("LogoutBtn"));
}

}  // namespace
}  // namespace Tessel
