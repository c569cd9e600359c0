#include <filesystem>

#include "engine/base/Files.h"
#include "game/boot/stages/BaseStage.h"
#include "game/boot/stages/GameStageFactory.h"
#include "game/boot/stages/StageManager.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/ui/UICollection.h"
#include "tests/support/GameDriver.h"

namespace Tessel {
namespace {

struct IdleLoginStage : BaseStage {
  IdleLoginStage() : BaseStage(StageConst::STAGE_LOGIN) {}
};

// The boot up to the login stage, which does nothing here.
class Boot : public support::Scenario {
 protected:
  // The server's content is the packed one, except for its list and the files that the test serves.
  void UseOwnServerList() {
    const std::filesystem::path packed = game.backendSettings.contentDir;
    for (const char* folder : {"package", "cdn", "backend"}) {
      std::filesystem::create_directory_symlink(packed / folder, content.Path() + "/" + folder);
    }
    packedList = Files::Read(packed / "server-list.json").value();
    game.backendSettings.contentDir = content.Path();
  }

  void ServeList(const std::string& list) { Files::Write(content.Path() + "/server-list.json", list); }

  void Start() {
    game.Launch();
    game.RunFrames(2);
    TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_USER_LOGIN_State);
  }

  void RunToLogin() {
    game.RunUntil([] { return TesselGame::GetStageManager().CurrentStage().As<IdleLoginStage>() != nullptr; });
  }

  const StageRegistration<IdleLoginStage> login{StageConst::STAGE_LOGIN};
  support::TemporaryFolder content;
  std::string packedList;
};

TEST_F(Boot, ReachesTheLoginBehindTheLoadingScreen) {
  Start();
  RunToLogin();
  game.RunFor(0.5);
  EXPECT_FALSE(game.TextOf("LoadingPanel/LoadingTxt").empty());
  game.Screenshot("boot_loading");

  UICollection::GetIns().OpenUI(UIPanel::EnterGame, /*anim=*/false);
  UICollection::GetIns().CloseUI(UIPanel::Loading, /*anim=*/false);
  game.Widget("StartBtn_01");
  game.Screenshot("boot_start");

  UICollection::GetIns().OpenUI(UIPanel::DownDetail, /*anim=*/true);
  game.RunFor(1);
  game.Screenshot("boot_download");
  game.Tap("DownloadDetailPanel/OkBtn");
  game.RunUntil([&] { return !game.IsShown("DownloadDetailPanel"); });
}

TEST_F(Boot, AnUnusableListCanBeRetriedByEitherButton) {
  UseOwnServerList();
  ServeList("{\"not\": \"a list\"}");
  Start();
  game.Widget("NetHintPanel");
  EXPECT_EQ(game.Errors().Take("no resource list"), 1);

  ServeList("[]");
  game.Tap("NetHintPanel/CloseBtn");
  game.RunFor(2);
  EXPECT_EQ(game.Errors().Take("no configuration files"), 1);
  game.Screenshot("boot_no_network");

  ServeList(packedList);
  game.Tap("NetHintPanel/OkBtn");
  RunToLogin();
}

TEST_F(Boot, ANewerVersionEndsTheBootAtItsPanel) {
  UseOwnServerList();
  ServeList(R"([{"t": 999, "tag": "99.0.0.0", "p": "https://example.org"}])");
  Start();
  EXPECT_EQ(game.TextOf("NewVersionPanel/TitleLbl"), "New version");
  game.RunFor(1);
  game.Screenshot("boot_new_version");
  EXPECT_EQ(TesselGame::GetStageManager().CurrentStage()->StageId(), StageConst::STAGE_UPDATE);
}

}  // namespace
}  // namespace Tessel
