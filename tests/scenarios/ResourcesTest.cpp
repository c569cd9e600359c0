/*
 * Takes a resource through download, cache, loading and unloading, against a local server and on a
 * clock that is stepped by hand. A test writes bytes below the served cdn folder, registers them
 * with a digest and size, asks for the key and steps frames until the load must have ended. What
 * counts then is the text delivered, the files kept, the requests made and the errors logged.
 * Storage paths are global, so the fixture points them at its own temporary folder before anything
 * loads. A last test, apart from all this, compares version strings.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <thread>

#include "backend/Backend.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/SpriteRecord.h"
#include "engine/base/Clock.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/base/PendingWork.h"
#include "engine/render/Bitmap.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/VirtualTime.h"
#include "game/map/model/MapHelper.h"
#include "game/resources/ResConst.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/resources/download/DownloadRoom.h"
#include "game/resources/download/EntiretyDownloadManager.h"
#include "game/resources/icons/GameSpriteData.h"
#include "game/resources/icons/IconManager.h"
#include "game/resources/lists/VersionInfo.h"
#include "game/resources/loading/ResourceExplorer.h"
#include "tests/support/common/LogRecorder.h"
#include "tests/support/common/SmallDisk.h"
#include "tests/support/common/TestFolders.h"

namespace Tessel {
namespace {

// The resource service alone, with a download tree that each test fills.
class Resources : public testing::Test {
 protected:
  // One step for both clocks: Clock takes it in seconds, VirtualTime and the explorer in
  // milliseconds. A simulated second is therefore 10 frames.
  static constexpr int kFrameMilliseconds = 100;

  Resources() {
    Clock::UseSteps(kFrameMilliseconds / 1000.0, 0);
    TesselGame::Instance();
    // These end in a slash because file names are appended to them directly; the remote paths
    // below do not.
    ResConst::BundlePath = ResConst::BinPath = folder.Path() + "/cache/";
    ResConst::RemoteResPath = server.Url() + "/cdn";
    ResConst::Fallback_RemoteResPath = server.Url() + "/cdn/mirror";
  }

  static ResourceExplorer& Explorer() { return TesselGame::GetResourceExplorer(); }

  // The listed digest and size are those of the served bytes, so a test that wants a mismatch
  // calls Serve again afterwards. The 7 ends up in the file name: "maps/home" is served and kept
  // as "maps/home.7".
  Ref<BaseResource> Publish(const std::string& key, const std::string& bytes, DataType type = DataType::Bin) {
    Ref<BaseResource> resource =
        Explorer().RegisterResourceIdx(key, Md5Hex(bytes), Count(bytes), 7, type, true, {}, false);
    Serve(resource->SourcePath(), bytes);
    return resource;
  }

  // A path that begins with "mirror/" lands where the fallback address looks.
  void Serve(const std::string& path, const std::string& bytes) { Files::Write(folder.Path() + "/cdn/" + path, bytes); }

  // Simulated time stands still until background work is done. Otherwise the number of frames that
  // a load takes would depend on the speed of the machine, and the waits counted in seconds would
  // mean nothing.
  static void RunFrame() {
    while (PendingWork::Any()) std::this_thread::yield();
    Clock::BeginFrame();
    VirtualTime::CurTime += kFrameMilliseconds;
    Explorer().DoFrameUpdate(VirtualTime::CurTime, kFrameMilliseconds);
    Routine::ResumeAll(FramePhase::AfterUpdate);
    Scene::RemoveDoomed();
  }

  static void RunFor(int seconds) {
    for (int time = 0; time < seconds * 1000; time += kFrameMilliseconds) RunFrame();
  }

  // Empty text means that the load completed without data, nullopt that it never called back
  // within 20 simulated seconds. The callback shares ownership of the result, so a late call still
  // writes to live memory.
  static std::optional<std::string> Load(const std::string& key) {
    const auto text = std::make_shared<std::optional<std::string>>();
    Explorer().ApplyResource(key, ResourceLoadedNotify([text](BaseResource& resource) { *text = resource.Text(); }));
    RunFor(20);
    return *text;
  }

  support::LogRecorder errors;
  support::TemporaryFolder folder;
  // Must stay below the folder, whose path it needs when it is constructed.
  backend::Backend server{{.dataDir = folder.Path() + "/data", .contentDir = folder.Path()}};
};

TEST_F(Resources, AFileIsDownloadedOnceAndThenReadFromTheCache) {
  const Ref<BaseResource> map = Publish("maps/home", "grass");
  EXPECT_EQ(Load("maps/home"), "grass");
  EXPECT_EQ(Files::Read(ResConst::BinPath + "maps/home.7"), "grass");

  // Dispose and CheckStorage make the next load start from what is on the disk; the request count
  // then shows that the server was not asked again.
  map->Dispose();
  map->CheckStorage();
  EXPECT_EQ(Load("maps/home"), "grass");
  EXPECT_EQ(server.RequestCount("cdn"), 1);
}

TEST_F(Resources, ADamagedFileIsTriedTwiceAndThenFetchedFromTheFallback) {
  Publish("home", "grass");
  // As long as the listed "grass", so the size cannot give it away and the digest has to.
  Serve("home.7", "gross");
  Serve("mirror/home.7", "grass");

  EXPECT_EQ(Load("home"), "grass");
  EXPECT_EQ(errors.Take("checkMd5Error"), 2);
}

// A crash or a failing disk can leave a kept file short, or with a block of other bytes; read as it is, a map would
// fail every load and a table would pass with wrong values.
TEST_F(Resources, AKeptFileThatIsNotTheListedOneIsDownloadedAgain) {
  const std::string whole = "grass, paths and the old well";
  // Of 29 bytes, the first keeps 12, the second has all 29 but as zeros, the third has 30. The
  // second would pass a check of the size alone.
  for (const std::string& damaged : {whole.substr(0, 12), std::string(whole.size(), '\0'), whole + "!"}) {
    SCOPED_TRACE(testing::PrintToString(damaged));
    const Ref<BaseResource> map = Publish("maps/home", whole);
    const std::string kept = ResConst::BinPath + map->SourcePath();
    Files::Write(kept, damaged);
    map->Dispose();
    map->CheckStorage();
    // The damaged file still counts as kept here, so it is the load itself that has to notice.
    ASSERT_FALSE(map->IsRemote());
    const int requests = server.RequestCount("cdn");

    EXPECT_EQ(Load("maps/home"), whole);
    EXPECT_EQ(Files::Read(kept), whole);
    EXPECT_EQ(server.RequestCount("cdn"), requests + 1);

    // The replacement must be good enough to be read from the disk, or each later load would
    // download again.
    map->Dispose();
    map->CheckStorage();
    EXPECT_EQ(Load("maps/home"), whole);
    EXPECT_EQ(server.RequestCount("cdn"), requests + 1);
  }
}

TEST_F(Resources, AFailedLoadCompletesEmptyAndWritesNothing) {
  Explorer().RegisterResourceIdx("missing", "00", 1, 7, DataType::Bin, true, {}, false);
  EXPECT_EQ(Load("missing"), "");
  EXPECT_EQ(server.RequestCount("cdn"), 6);

  // Appended to the cache path, this key leads out to the cdn folder next to it, so the load must
  // be refused.
  Publish("../cdn/escape", "out");
  Files::Delete(folder.Path() + "/cdn/escape.7");
  EXPECT_EQ(Load("../cdn/escape"), "");
  EXPECT_EQ(errors.Take("leaves the download cache"), 1);
  EXPECT_EQ(errors.Take("下载失败:missing.7"), 1);

  // Even a key that was never registered has to call back, or its caller would wait forever.
  EXPECT_EQ(Load("unknown"), "");
  EXPECT_EQ(errors.Take("未注册资源"), 1);
  EXPECT_TRUE(Files::List(ResConst::BinPath).empty());
}

TEST_F(Resources, ACachedBundleThatCannotBeOpenedIsNotKept) {
  const Ref<BaseResource> oak = Publish("oak.prefab", "whole", DataType::Bundle);
  Files::Write(ResConst::BundlePath + oak->SourcePath(), "damaged");
  oak->CheckStorage();
  EXPECT_EQ(Load("oak.prefab"), "");
  EXPECT_GE(errors.Take("oak.prefab"), 1);

  // The failed load must have removed the file; if it were still there, every later load would
  // open the same damaged bundle.
  oak->CheckStorage();
  EXPECT_TRUE(oak->IsRemote());
}

// Both requests share one resource, and the first callback disposes of it before the second has
// run. The second must get the text all the same, not an empty one or no call.
TEST_F(Resources, AReleaseByOneRequestDoesNotStrandAnother) {
  Publish("story", "once");
  std::vector<std::string> texts;
  for (int i = 0; i < 2; ++i) {
    Explorer().ApplyResource("story", ResourceLoadedNotify([&](BaseResource& resource) {
                               texts.push_back(resource.Text());
                               resource.Dispose();
                             }));
  }
  RunFor(3);
  EXPECT_EQ(texts, (std::vector<std::string>{"once", "once"}));
}

TEST_F(Resources, ABulkRunSurvivesAFailedFileAndCompletesOnce) {
  EntiretyDownloadManager& bulk = EntiretyDownloadManager::GetIns();
  const Ref<BaseResource> good = Publish("good", "123");
  const Ref<BaseResource> gone = Explorer().RegisterResourceIdx("gone", "00", 0, 7, DataType::Bin, true, {}, false);
  bulk.SetResource(good);
  bulk.SetResource(gone);

  // A count, not a flag, so that a second completion would show.
  int completions = 0;
  float progress = 0;
  bulk.StartDownLoad(Action([&] { ++completions; }), Callback<void(float)>([&](float value) { progress = value; }), 30,
                     ThreadPriority::Normal);
  RunFor(20);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(progress, 1);
  EXPECT_FALSE(good->IsRemote());
  EXPECT_TRUE(gone->IsRemote());
  EXPECT_EQ(errors.Take("this.FAIL="), 1);
}

TEST_F(Resources, TheObjectCachePoolsInstancesAndUnloadsWhatNobodyUses) {
  const std::string key = "objects/oak.prefab";
  const std::string bundle = BundleWriter(key).Add(AssetKind::Template, "objects/oak", "<Node name='oak'/>").Finish();
  const Ref<BaseResource> resource = Publish(key, bundle, DataType::Bundle);
  GameObjectManager& cache = GameObjectManager::GetIns();
  Handle<Node> oak;
  const OnLoadOver plant([&](const CallBackParms& loaded) { oak = loaded.Instantiate(); });

  cache.LoadObject(key, plant, {}, ResourceType::AssetType_prefab, nullptr);
  RunFor(60);
  ASSERT_TRUE(oak);
  // Sixty seconds is twice the idle time of the object cache, so the living instance is what keeps
  // the bundle loaded.
  EXPECT_EQ(resource->State(), ResState::STATE_LOADED);

  const Handle<Node> first = oak;
  // Returning only deactivates the instance, which is why it can still be questioned through its
  // handle.
  cache.ReturnObject(oak.Get());
  EXPECT_FALSE(first->IsActiveInHierarchy());
  cache.LoadObject(key, plant, {}, ResourceType::AssetType_prefab, nullptr);
  EXPECT_EQ(oak, first);

  // With its only instance destroyed, the bundle is idle. The two waits bracket the limit of
  // thirty seconds: still loaded after 29, free by 39.
  oak->DestroyNow();
  RunFor(29);
  EXPECT_EQ(resource->State(), ResState::STATE_LOADED);
  RunFor(10);
  EXPECT_EQ(resource->State(), ResState::STATE_FREE);
}

TEST_F(Resources, AnIconBundleThatNoImageShowsIsLetGoAndLoadedAgainWhenAsked) {
  const std::string key = "ui/fruit/apple.png";
  // The sprite refers to its texture by entry number, 0, so the texture has to be added first.
  const std::string bundle = BundleWriter(key)
                                 .Add(AssetKind::Texture, "ui/fruit/apple", Bitmap(2, 2).EncodePng())
                                 .Add(AssetKind::Sprite, "ui/fruit/apple", SpriteRecord{.textureEntry = 0}.ToText())
                                 .Finish();
  const Ref<BaseResource> resource = Publish(key, bundle, DataType::Bundle);
  const auto entry = MakeRef<GameSpriteData>();
  entry->fullPath = key;
  // The lookup key is in lower case and has no extension, yet the icon is asked for as
  // "UI/Fruit/Apple.png"; SetIcon has to bridge the two.
  MapHelper::AllSprites["ui/fruit/apple"] = entry;
  const auto showApple = [] {
    const Handle<Image> image = Node::Create("Apple")->AddComponent<Image>();
    IconManager::GetIns().SetIcon("UI/Fruit/Apple.png", image.Get(), /*isOrid=*/false);
    RunFor(2);
    return image;
  };

  const Handle<Image> first = showApple();
  ASSERT_TRUE(first->GetSprite());
  EXPECT_TRUE(first->IsEnabled());

  first->GetNode().DestroyNow();
  // The two delays run one after the other, 10 + 30 seconds, so the bundle outlives this wait and
  // is gone within the 15 seconds that follow.
  RunFor(40);
  EXPECT_EQ(resource->State(), ResState::STATE_LOADED) << "ten seconds for the icons and thirty for the object cache";
  RunFor(15);
  EXPECT_EQ(resource->State(), ResState::STATE_FREE);

  const Handle<Image> second = showApple();
  EXPECT_EQ(resource->State(), ResState::STATE_LOADED);
  EXPECT_TRUE(second->GetSprite());
}

// A small disk filled for real where this process may mount one; CI may not mount, so there the downloads' own seam
// fails every write as that disk does, and says that it has no room.
class ResourcesOnAFullDisk : public Resources, public testing::WithParamInterface<bool> {
 protected:
  bool IsRealDisk() const { return GetParam(); }

  // Only the cache lies on the small disk. The served files are outside it and stay readable when
  // it is full.
  bool MountSmallCache() { return disk.Mount(folder.Path() + "/cache", "1m"); }

  void FillTheDisk() {
    if (IsRealDisk()) return disk.Fill();
    // Writes fail for as long as this object exists; resetting it gives the room back.
    seam.emplace();
  }

  void MakeRoom() {
    seam.reset();
    disk.MakeRoom();
  }

  // Both are destroyed before the base's temporary folder, in which the disk is mounted.
  support::SmallDisk disk;
  std::optional<DownloadRoom::FullDisk> seam;
};

// Fetching again what the disk cannot take would go on for as long as the disk stays full.
TEST_P(ResourcesOnAFullDisk, AFileIsFetchedOnceAndNoneAfterItUntilThereIsRoom) {
  // Mounted before anything is loaded, since a mount would hide files already in the cache.
  if (IsRealDisk() && !MountSmallCache()) GTEST_SKIP() << "No small file system can be mounted here";
  Publish("maps/home", "grass");
  const Ref<BaseResource> cove = Publish("maps/cove", "sand");

  FillTheDisk();
  EXPECT_EQ(Load("maps/home"), "");
  EXPECT_EQ(Load("maps/cove"), "");
  // The first load fetched its file and could not store it; the second failed without a request,
  // though it logs its own error.
  EXPECT_EQ(server.RequestCount("cdn"), 1);
  EXPECT_TRUE(DownloadRoom::IsKnownFull());
  EXPECT_EQ(errors.Take("no room left on the disk for " + ResConst::BinPath + "maps/home.7"), 1);
  EXPECT_EQ(errors.Take("no room left on the disk for " + ResConst::BinPath + "maps/cove.7"), 1);

  // As a map that is entered again asks for its files again.
  MakeRoom();
  cove->Dispose();
  EXPECT_EQ(Load("maps/cove"), "sand");
  EXPECT_EQ(server.RequestCount("cdn"), 2);
  // The mark must not outlast the shortage, or later loads would go on failing without asking the
  // server.
  EXPECT_FALSE(DownloadRoom::IsKnownFull());
}

// The names replace the default index at the end of the test's name, so a filter can pick "Real"
// or "Seam".
INSTANTIATE_TEST_SUITE_P(Resources, ResourcesOnAFullDisk, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& disk) { return disk.param ? "Real" : "Seam"; });

TEST(Versions, CompareByNumbersAndCountWhatIsMissingAsZero) {
  // As text "10" would sort before "9"; as numbers it is greater. "1.4" equals "1.4.0.0.7" because
  // missing parts are zero and the fifth is ignored. "v1" is no number and counts as 0, which puts
  // "v1.4.134" below "1.0".
  const std::tuple<const char*, const char*, int> cases[] = {
      {"1.4.10.0", "1.4.9.9", 1}, {"1.4", "1.4.0.0.7", 0}, {"v1.4.134", "1.0", -1}};
  for (const auto& [left, right, order] : cases) {
    EXPECT_EQ(VersionInfo::NewVersionData(left).Compare(VersionInfo::NewVersionData(right)), order) << left;
  }
}

}  // namespace
}  // namespace Tessel
