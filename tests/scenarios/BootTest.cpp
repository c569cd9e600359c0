#include <gmock/gmock.h>

#include <filesystem>
#include <map>
#include <optional>

#include "engine/base/Files.h"
#include "game/boot/stages/BaseStage.h"
#include "game/boot/stages/GameStageFactory.h"
#include "game/boot/stages/StageManager.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/resources/ResConst.h"
#include "game/resources/assets/AssetsModule.h"
#include "game/resources/download/DownloadRoom.h"
#include "game/resources/download/PreDownloadSceneModule.h"
#include "game/resources/lists/S2CDetail.h"
#include "game/resources/loading/ResourceExplorer.h"
#include "game/ui/UICollection.h"
#include "game/world/scene/SceneModule.h"
#include "tests/scenarios/Downloads.h"

namespace Tessel {
namespace {

using testing::HasSubstr;

struct IdleLoginStage : BaseStage {
  IdleLoginStage() : BaseStage(StageConst::STAGE_LOGIN) {}
};

// The boot up to the login stage, which does nothing here.
class Boot : public Downloads {
 protected:
  void Start() {
    game.Launch();
    game.RunFrames(2);
    TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_USER_LOGIN_State);
  }

  void RunToLogin() {
    game.RunUntil([] { return TesselGame::GetStageManager().CurrentStage().As<IdleLoginStage>() != nullptr; });
  }

  const StageRegistration<IdleLoginStage> login{StageConst::STAGE_LOGIN};
};

TEST_F(Boot, ReachesTheLoginBehindTheLoadingScreen) {
  Start();
  const auto fontNews = std::make_shared<int>(0);
  TesselGame::GetDataDispatcher().RegisterDataListener(
      GameEvents::EVENT_LOADINGFONT_LOADED,
      ShareableDataListener([fontNews](int, int64_t, IShareableData*) { ++*fontNews; }));
  RunToLogin();
  EXPECT_EQ(*fontNews, 2 * Count(AssetsModule::needLoadFonts)) << "each font is announced twice";
  game.RunFor(0.5);
  EXPECT_FALSE(game.TextOf("LoadingPanel/LoadingTxt").empty());
  game.Screenshot("boot_loading");

  UICollection::GetIns().OpenUI(UIPanel::EnterGame, /*anim=*/false);
  UICollection::GetIns().CloseUI(UIPanel::Loading, /*anim=*/false);
  game.Widget("StartBtn_01");
  game.Screenshot("boot_start");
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

TEST_F(Boot, ItStopsAtTheBoxWhileTheServerOrItsListsAreOutOfReach) {
  OutdateThePackage();
  game.Errors().Allow("URL uget err");
  game.Backend().Inject({.service = "ProjectAssets"});
  game.Backend().Inject({.service = "cdn", .times = backend::Fault::kUntilCleared});
  Start();
  game.Tap("NetHintPanel/OkBtn");
  game.RunFor(20);
  EXPECT_EQ(game.Errors().Take("a bundle list could not be loaded"), 1);
  game.Errors().Take("下载失败");
  game.Errors().Take("加载结果不太正常");

  game.Backend().ClearFaults();
  game.Tap("NetHintPanel/OkBtn");
  RunToLogin();
}

// A crash or a failing disk can leave a kept file damaged: it is fetched again before anything reads it, and the boot
// goes on as though it had never been kept.
TEST_F(Boot, ADamagedListOrTableInTheCacheIsFetchedAgainUnasked) {
  OutdateThePackage();
  const std::map<std::string, std::string> damaged = {{"config/gameres.t", "{\"g\": ["},
                                                      {"staticdata/qtk.txt", "no tables"}};
  for (const auto& [key, bytes] : damaged) PutInCache(key, bytes);
  Start();
  RunToLogin();
  for (const auto& [key, bytes] : damaged) EXPECT_NE(Files::Read(CachedFile(key)), bytes) << key;
}

TEST_F(Boot, AWorldWithoutTerrainDoesNotHoldItUp) {
  OutdateThePackage();
  PutInCache("config/abconfig.t", "{}");
  game.Errors().Allow("");
  Start();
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

TEST_F(Downloads, ASecondStartFetchesNothing) {
  OutdateThePackage();
  const auto playFirstStart = [this] {
    game.Start(support::Save::AfterTutorial);
    game.WaitUntilSaved();
    std::_Exit(FileRequests() > 0 && game.Errors().Take("") == 0 ? 0 : 1);
  };
  // In a process of its own, with the same folders.
  ASSERT_EXIT(playFirstStart(), testing::ExitedWithCode(0), "");

  game.Launch();
  game.RunUntil([] { return GameManager::HasLoadedData; });
  game.WaitFor(UIPanel::EnterGame);
  EXPECT_EQ(FileRequests(), 0);
}

Ref<BaseResource> Resource(const std::string& key) {
  return TesselGame::GetResourceExplorer().GetResource(key);
}

Task<> LeaveTheMapWhileTheCovesListLoads() {
  while (!GameManager::HasLoadedData || Resource("maps/cove_bin.map")->State() == ResState::STATE_FREE) {
    co_await NextFrame();
  }
  PreDownloadSceneModule::Get().BeforeEnterMap();
}

TEST_F(Downloads, TheNextIslandArrivesInTheBackgroundButNotWhileAMapLoads) {
  Spawn(nullptr, LeaveTheMapWhileTheCovesListLoads());
  game.Start(support::Save::AfterTutorial);
  game.RunFor(3);
  EXPECT_TRUE(Resource("objects/cove_land.prefab")->IsRemote());
  EXPECT_TRUE(Resource("ground/cove.png")->IsRemote());

  // The second file takes three tries, which leaves time to look.
  game.Backend().Inject({.service = "cdn", .kind = backend::FaultKind::DelayReply});
  game.Backend().Inject({.service = "cdn", .times = 2});
  PreDownloadSceneModule::Get().AfterEnterMap();
  game.Tap("downloadBtn");
  game.WaitFor(UIPanel::DownDetail);
  game.RunFor(1);
  game.Screenshot("boot_download");

  game.RunUntil([&] { return !game.IsOpen(UIPanel::DownDetail); });
  EXPECT_FALSE(Resource("objects/cove_land.prefab")->IsRemote());
  EXPECT_FALSE(Resource("ground/cove.png")->IsRemote());
}

// CI cannot fill a disk of its own, so the downloads' seam fails their writes as a full disk does; the resource tests
// fill a real one where they can. Each file is fetched once, where five more tries would meet the same disk.
TEST_F(Downloads, TheNextIslandThatAFullDiskRefusesIsToldUntilReadAndFetchedWhenThereIsRoom) {
  Spawn(nullptr, LeaveTheMapWhileTheCovesListLoads());
  game.Start(support::Save::AfterTutorial);
  game.RunFor(3);
  ASSERT_TRUE(Resource("objects/cove_land.prefab")->IsRemote());
  const int fetchedBefore = FileRequests();

  std::optional<DownloadRoom::FullDisk> full;
  full.emplace();
  game.Errors().Allow("no room left on the disk for " + ResConst::BundlePath);
  PreDownloadSceneModule::Get().AfterEnterMap();
  game.RunUntil([] { return DownloadRoom::IsKnownFull(); });
  game.RunFor(30);
  EXPECT_EQ(FileRequests() - fetchedBefore, 1);
  EXPECT_EQ(game.TextOf("MessageBoxPanel/TitleLbl"), "Downloads cannot be kept");
  const std::string folder = ResConst::BundlePath.substr(0, ResConst::BundlePath.size() - 1);
  EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"),
              AllOf(HasSubstr("no room left on the disk that holds " + folder + ","), HasSubstr("Free some space")));
  game.Screenshot("downloads_not_kept");
  // A lesson or a level reached hides every panel; the box comes back, since it was not read.
  UICollection::GetIns().HideAllUI(UIPanel::Main);
  game.RunFor(1);
  EXPECT_EQ(game.TextOf("MessageBoxPanel/TitleLbl"), "Downloads cannot be kept");
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunFor(5);
  EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
  EXPECT_TRUE(Resource("objects/cove_land.prefab")->IsRemote());

  full.reset();
  game.TravelTo(3);
  EXPECT_FALSE(DownloadRoom::IsKnownFull());
  EXPECT_FALSE(Resource("objects/cove_land.prefab")->IsRemote());
  EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
}

// The map's own file, which the boot had fetched and a full disk cannot take again: its box says why, not only that the
// map could not be loaded, and its retry loads the map once there is room.
TEST_F(Downloads, AMapThatAFullDiskKeepsFromLoadingSaysSo) {
  OutdateThePackage();
  game.Start(support::Save::AfterTutorial);
  const Ref<BaseResource> map = Resource("maps/cove.map");
  map->DiscardCachedFile();
  map->CheckStorage();
  ASSERT_TRUE(map->IsRemote());

  std::optional<DownloadRoom::FullDisk> full;
  full.emplace();
  game.Errors().Allow("no room left on the disk for " + ResConst::BundlePath);
  game.OpenIsland(3);
  if (!GameManager::GetSceneModule().SwitchScene(3)) game.Tap("MessageBoxPanel/OkBtn");
  game.RunUntil(
      [&] { return game.IsShown("MessageBoxPanel") && game.TextOf("MessageBoxPanel/TitleLbl") == "Lost the way"; });
  EXPECT_THAT(game.TextOf("MessageBoxPanel/ContentLbl"), HasSubstr("no room left on the disk that holds"));
  game.RunFor(1);
  game.Screenshot("map_not_kept");

  full.reset();
  game.Tap("MessageBoxPanel/OkBtn");
  game.RunUntil([] { return GameManager::CurSceneID() == 3; });
  game.WaitForTheMap();
  EXPECT_FALSE(game.IsShown("MessageBoxPanel"));
}

}  // namespace
}  // namespace Tessel
