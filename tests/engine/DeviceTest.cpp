#include <gmock/gmock.h>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <tuple>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "engine/device/Application.h"
#include "engine/device/Preferences.h"
#include "engine/device/ProtectedStore.h"
#include "engine/device/SystemDialog.h"
#include "engine/device/SystemInfo.h"
#include "engine/device/Window.h"
#include "tests/support/common/AnotherUser.h"
#include "tests/support/common/LogRecorder.h"
#include "tests/support/common/SmallDisk.h"
#include "tests/support/common/TestFolders.h"

namespace engine {
namespace {

class Device : public testing::Test {
 protected:
  Device() { StartAgain(); }
  ~Device() override { Preferences::Load(""); }

  void StartAgain() { Application::Configure({.persistentFolder = folder.Path() + "/"}); }

  support::LogRecorder log;
  support::TemporaryFolder folder;
  const std::string preferencesPath = folder.Path() + "/preferences.json";
};

TEST_F(Device, PreferencesComeBackInTheNextRun) {
  Preferences::SetInt("Sound", 0);
  Preferences::SetString("Name", "小\n\"farm\"");
  Preferences::SetInt("Gone", 1);
  Preferences::DeleteKey("Gone");
  Preferences::Save();
  StartAgain();

  EXPECT_EQ(Preferences::GetInt("Sound", 1), 0);
  EXPECT_EQ(Preferences::GetString("Name"), "小\n\"farm\"");
  EXPECT_EQ(Preferences::GetInt("Name", 7), 7);
  EXPECT_FALSE(Preferences::HasKey("Gone"));
}

// The persistent folder moved as a whole while the program runs: a write that comes before the program follows it
// makes nothing at the old name, and what is written after goes where the folder went.
TEST_F(Device, APersistentFolderMovedAwayIsNotMadeAgainAndIsFollowed) {
  const std::string data = folder.Path() + "/data";
  const std::string moved = folder.Path() + "/moved";
  Application::Configure({.persistentFolder = data});
  Preferences::SetInt("Sound", 0);
  Preferences::Save();
  std::filesystem::rename(data, moved);

  EXPECT_FALSE(Files::Append(data + "/analytics.log", "seen\n"));
  EXPECT_FALSE(Files::Write(data + "/cache/file", "bytes"));
  EXPECT_FALSE(std::filesystem::exists(data));

  Application::FollowPersistentFolder(moved);
  Preferences::SetInt("Sound", 1);
  Preferences::SaveNow();
  EXPECT_EQ(Preferences::FilePath(), moved + "/preferences.json");
  EXPECT_THAT(Files::Read(moved + "/preferences.json").value_or(""), testing::HasSubstr(R"("Sound": 1)"));
  EXPECT_TRUE(Files::Write(Application::PersistentFolder() + "/cache/file", "bytes"));
  EXPECT_FALSE(std::filesystem::exists(data));
}

// The persistent folder removed and made again at its name, with no frame between, as a slow frame or a quick script
// leaves it: the next frame still finds it made again and gives it back the program's own files.
TEST_F(Device, APersistentFolderMadeAgainBetweenTwoFramesGetsItsOwnFilesBack) {
  const std::string data = folder.Path() + "/data";
  Application::Configure({.persistentFolder = data});
  const std::string id = SystemInfo::DeviceId();
  Preferences::SetInt("Sound", 0);
  Preferences::SaveNow();
  Application::KeepOwnFilesInFolderMadeAgain();

  std::filesystem::remove_all(data);
  std::filesystem::create_directories(data);
  Application::KeepOwnFilesInFolderMadeAgain();
  Preferences::Save();
  EXPECT_THAT(Files::Read(data + "/preferences.json").value_or(""), testing::HasSubstr(R"("Sound": 0)"));
  EXPECT_EQ(Files::Read(data + "/device-id"), id + "\n");

  // A folder that stayed where it was is left as it is.
  Files::Delete(data + "/device-id");
  Application::KeepOwnFilesInFolderMadeAgain();
  EXPECT_FALSE(Files::Exists(data + "/device-id"));
}

// Each damaged file is set aside whole, under a name of its own, and none is written over by the values that follow.
TEST_F(Device, DamagedPreferencesAreKeptAsideWholeAndDoNotCostThePlayersIdentity) {
  const std::string id = SystemInfo::DeviceId();
  const std::string damaged[] = {"{\"Sound\":", "not json at all", "[1, 2]", "{\"Sound\":0,\xff}"};
  for (size_t n = 0; n < std::size(damaged); ++n) {
    Files::Write(preferencesPath, damaged[n]);
    StartAgain();
    const std::string aside = folder.Path() + "/preferences.damaged-" + std::to_string(n + 1) + ".json";

    EXPECT_EQ(log.Take("The preferences in " + preferencesPath + " are damaged. It is kept as it was, as " + aside), 1);
    EXPECT_EQ(Preferences::SetAsideFile(), aside);
    EXPECT_FALSE(Preferences::SetAsideFault());
    EXPECT_FALSE(Preferences::HasKey("Sound"));
    Preferences::SetInt("Sound", 0);
    Preferences::Save();
    EXPECT_EQ(Files::Read(aside), damaged[n]);
    EXPECT_EQ(Preferences::GetInt("Sound", 1), 0);
  }
  StartAgain();
  EXPECT_EQ(Preferences::SetAsideFile(), "");
  EXPECT_EQ(Preferences::GetInt("Sound", 1), 0);
  EXPECT_EQ(Files::Read(folder.Path() + "/device-id"), id + "\n");
}

// Root reads every file, so there a child that has dropped to a user with no rights of its own loads them, from a
// folder handed to that user; the file itself stays root's. Gives where the file was set aside and why.
std::string WhatAPlayerWhoMayNotReadThemIsTold(const std::string& folder, const std::string& path) {
  const auto told = [&] {
    Preferences::Load(path);
    return Preferences::SetAsideFile() + ": " + Preferences::SetAsideFault().message();
  };
  if (geteuid() == 0) EXPECT_EQ(chown(folder.c_str(), support::kNobody, support::kNobody), 0);
  return support::AsAUserWithNoRights(told);
}

// Its words may be sound; the player is told why it could not be read, not that it was damaged. Root takes its groups
// along where the tests run through sudo, and the player belongs to none of them: as root, a file that only such a
// group may read is one that the player may not.
TEST_F(Device, PreferencesThatMayNotBeReadAreSetAsideWithTheReason) {
  const std::string kept = R"({"Sound":0})";
  constexpr gid_t kRootsGroup = 64002;
  const struct {
    const char* who;
    mode_t mode;
    std::optional<gid_t> group;
  } cases[] = {{"no one may read it", 0, std::nullopt}, {"only a group of root's may", 0040, kRootsGroup}};
  int setAside = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.who);
    if (c.group && geteuid() != 0) continue;
    Files::Write(preferencesPath, kept);
    ASSERT_EQ(chmod(preferencesPath.c_str(), c.mode), 0);
    std::vector<gid_t> groups(getgroups(0, nullptr));
    ASSERT_EQ(getgroups(static_cast<int>(groups.size()), groups.data()), static_cast<int>(groups.size()));
    if (c.group) {
      ASSERT_EQ(chown(preferencesPath.c_str(), 0, *c.group), 0);
      ASSERT_EQ(setgroups(1, &*c.group), 0);
    }
    const std::string told = WhatAPlayerWhoMayNotReadThemIsTold(folder.Path(), preferencesPath);
    if (c.group) EXPECT_EQ(setgroups(groups.size(), groups.data()), 0);

    const std::string aside = folder.Path() + "/preferences.damaged-" + std::to_string(++setAside) + ".json";
    EXPECT_EQ(told, aside + ": " + std::generic_category().message(EACCES));
    ASSERT_EQ(chmod(aside.c_str(), 0600), 0);
    EXPECT_EQ(Files::Read(aside), kept);
  }
}

// Taken for no file, it stood in the way of every write, and the game told that progress was not being saved until
// the player found it.
TEST_F(Device, AFolderInThePlaceOfThePreferencesIsSetAsideWholeAndTheValuesAreWritten) {
  std::filesystem::create_directories(preferencesPath);
  Files::Write(preferencesPath + "/note", "kept");
  StartAgain();
  const std::string aside = folder.Path() + "/preferences.damaged-1.json";

  EXPECT_EQ(log.Take("The preferences in " + preferencesPath + " are a folder, not a file. It is kept as it was, as " +
                     aside),
            1);
  EXPECT_EQ(Preferences::SetAsideFile(), aside);
  EXPECT_EQ(Preferences::SetAsideFault(), std::errc::is_a_directory);
  Preferences::SetInt("Sound", 0);
  Preferences::SaveNow();
  EXPECT_FALSE(Preferences::WriteFault());
  EXPECT_EQ(Files::Read(aside + "/note"), "kept");
  StartAgain();
  EXPECT_EQ(Preferences::GetInt("Sound", 1), 0);
}

// The guest sign-in knows the farm by this id alone, so a file of it that is lost or damaged must not make a new
// player. Each damaged one is kept whole beside it.
TEST_F(Device, TheDevicesIdOutlivesADamagedOrLostFileOfIt) {
  const std::string idPath = folder.Path() + "/device-id";
  const std::string id = SystemInfo::DeviceId();
  Preferences::Save();
  const std::string damaged[] = {"", std::string(id.size() + 1, '\0'), id.substr(0, 20) + "\n", "0123 not an id\n"};
  for (size_t n = 0; n < std::size(damaged); ++n) {
    SCOPED_TRACE(n);
    Files::Write(idPath, damaged[n]);
    StartAgain();

    EXPECT_EQ(SystemInfo::DeviceId(), id);
    EXPECT_EQ(Files::Read(idPath), id + "\n");
    EXPECT_EQ(Files::Read(folder.Path() + "/device-id.damaged-" + std::to_string(n + 1)), damaged[n]);
  }

  Files::Delete(idPath);
  StartAgain();
  EXPECT_EQ(SystemInfo::DeviceId(), id);
  EXPECT_EQ(Files::Read(idPath), id + "\n");

  // The copy among the preferences comes back from the file in turn.
  Files::Delete(preferencesPath);
  StartAgain();
  EXPECT_EQ(SystemInfo::DeviceId(), id);
  Preferences::Save();
  Files::Write(idPath, "damaged\n");
  StartAgain();
  EXPECT_EQ(SystemInfo::DeviceId(), id);

  // Only with both gone is the player new, and told so.
  Files::Delete(preferencesPath);
  Files::Write(idPath, "damaged again\n");
  StartAgain();
  const std::string newId = SystemInfo::DeviceId();
  EXPECT_EQ(newId.size(), id.size());
  EXPECT_EQ(Files::Read(idPath), newId + "\n");
  EXPECT_EQ(log.Take("The device's id in " + idPath +
                     " is damaged, and the preferences hold no copy of it. The file "
                     "is kept as it was, as " +
                     idPath + ".damaged-6; the game signs in as a new player"),
            1);
}

// With both copies lost, reading the id changes nothing, so that the game may first look for the farm elsewhere; the id
// found there is written in both places, and the damaged file is kept whole beside them.
TEST_F(Device, AnIdFoundElsewhereTakesThePlaceOfOneLostFromBothCopies) {
  const std::string idPath = folder.Path() + "/device-id";
  const std::string damaged =
      "746559eea6\xff\x00\x13"
      "407b3d472c1d3dcc84\n";
  Files::Write(idPath, damaged);
  StartAgain();

  EXPECT_EQ(SystemInfo::StoredDeviceId(), "");
  EXPECT_EQ(Files::Read(idPath), damaged);
  EXPECT_FALSE(SystemInfo::RestoreDeviceId("not an id"));
  EXPECT_EQ(Files::Read(idPath), damaged);

  const std::string found(32, 'a');
  EXPECT_TRUE(SystemInfo::RestoreDeviceId(found));
  EXPECT_EQ(SystemInfo::DeviceId(), found);
  EXPECT_EQ(Files::Read(idPath), found + "\n");
  EXPECT_EQ(Files::Read(idPath + ".damaged-1"), damaged);

  Preferences::Save();
  Files::Delete(idPath);
  StartAgain();
  EXPECT_EQ(SystemInfo::StoredDeviceId(), found);
}

// A write that fails waits before it tries again, as a full disk refuses every frame's alike; on the way out it tries
// at once.
TEST_F(Device, PreferencesThatCannotBeWrittenNowAreWrittenLaterAndNotEveryFrame) {
  Clock::UseSteps(/*frameSeconds=*/0.05, /*unixSeconds=*/0);
  std::filesystem::create_directory(preferencesPath);  // A folder stands where the file belongs.
  Preferences::SetInt("Sound", 0);
  Preferences::Save();
  Preferences::Save();
  EXPECT_EQ(log.Take("Cannot write the preferences"), 1);

  std::filesystem::remove(preferencesPath);
  Clock::Skip(4);
  Preferences::Save();
  EXPECT_FALSE(Files::Exists(preferencesPath));
  Clock::Skip(1);
  Preferences::Save();
  EXPECT_TRUE(Files::Exists(preferencesPath));
  StartAgain();
  EXPECT_EQ(Preferences::GetInt("Sound", 1), 0);

  std::filesystem::remove(preferencesPath);
  std::filesystem::create_directory(preferencesPath);
  Preferences::SetInt("Sound", 1);
  Preferences::Save();
  EXPECT_EQ(log.Take("Cannot write the preferences"), 1);
  std::filesystem::remove(preferencesPath);
  Preferences::SaveNow();
  StartAgain();
  EXPECT_EQ(Preferences::GetInt("Sound", 0), 1);
}

// A small disk filled for real, where this process may mount one; CI may not mount, so there the preferences' own seam
// fails every write as that disk does.
class PreferencesOnAFullDisk : public Device, public testing::WithParamInterface<bool> {
 protected:
  bool IsRealDisk() const { return GetParam(); }

  bool MountSmallDisk() {
    if (!disk.Mount(folder.Path() + "/small-disk", "1m")) return false;
    Application::Configure({.persistentFolder = disk.Path() + "/"});
    return true;
  }

  void FillTheDisk() {
    if (IsRealDisk()) return disk.Fill();
    seam = std::make_unique<Preferences::FullDisk>();
  }

  void MakeRoom() {
    seam.reset();
    disk.MakeRoom();
  }

  ~PreferencesOnAFullDisk() override { Preferences::Load(""); }

  support::SmallDisk disk;
  std::unique_ptr<Preferences::FullDisk> seam;
};

TEST_P(PreferencesOnAFullDisk, KeepTheGoodFileWholeAndAreWrittenOnceThereIsRoom) {
  if (IsRealDisk() && !MountSmallDisk()) GTEST_SKIP() << "No small file system can be mounted here";
  const std::string path = Preferences::FilePath();
  Preferences::SetString("UserName", "500001");
  Preferences::Save();
  const std::optional<std::string> good = Files::Read(path);
  ASSERT_TRUE(good.has_value());

  // Larger than any room that the filler may leave in its last block.
  FillTheDisk();
  Preferences::SetString("sdk.unfinishedPurchases", std::string(64 * 1024, 'p'));
  // A secret sealed now needs its key on disk before the preferences that hold it; the seam leaves the key alone.
  const std::string keyPath = Path::Join(Path::Folder(path), "private/key");
  if (IsRealDisk()) ProtectedStore::Set("Password", "swordfish");
  for (int frame = 0; frame < 3; ++frame) Preferences::Save();
  EXPECT_EQ(Preferences::WriteFault(), std::errc::no_space_on_device);
  EXPECT_EQ(log.Take("Cannot write the preferences"), 1);
  EXPECT_EQ(Files::Read(path), good);
  EXPECT_THAT(Files::List(Path::Folder(path)), testing::Not(testing::Contains(testing::HasSubstr(".tmp"))));

  MakeRoom();
  Preferences::SaveNow();
  EXPECT_FALSE(Preferences::WriteFault());
  Preferences::Load(path);
  EXPECT_EQ(Preferences::GetString("UserName"), "500001");
  if (IsRealDisk()) {
    EXPECT_TRUE(Files::Exists(keyPath));
    EXPECT_EQ(log.Take("Cannot write " + keyPath), 1);
    EXPECT_EQ(ProtectedStore::Get("Password"), "swordfish");
  }
  EXPECT_EQ(Preferences::GetString("sdk.unfinishedPurchases").size(), 64u * 1024);
}

INSTANTIATE_TEST_SUITE_P(Device, PreferencesOnAFullDisk, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& disk) { return disk.param ? "Real" : "Seam"; });

TEST_F(Device, WrittenFilesHoldExactlyTheirBytesAndLeaveNoDraft) {
  const std::string path = folder.Path() + "/saves/slot.bin";
  const std::string large(3'000'000, '\xfe');
  for (const Files::Sync sync : {Files::Sync::Disk, Files::Sync::Skip}) {
    for (const std::string& bytes : {std::string("old"), std::string("a\0b", 3), std::string(), large}) {
      ASSERT_TRUE(Files::Write(path, bytes, sync));
      EXPECT_EQ(Files::Read(path), bytes);
    }
    EXPECT_FALSE(Files::Write(folder.Path() + "/saves", "x", sync));
  }
  EXPECT_THAT(Files::List(folder.Path()), testing::ElementsAre("saves/slot.bin"));
}

TEST_F(Device, SecretIsUnreadableWithoutItsPrivateKey) {
  ProtectedStore::Set("Password", "swordfish");
  Preferences::Save();
  StartAgain();
  EXPECT_EQ(ProtectedStore::Get("Password"), "swordfish");

  const std::string stored = Files::Read(preferencesPath).value();
  EXPECT_EQ(stored.find("swordfish"), std::string::npos);
  EXPECT_EQ(stored.find(ToHex("swordfish")), std::string::npos);

  using std::filesystem::perms;
  const std::string keyPath = folder.Path() + "/private/key";
  EXPECT_EQ(std::filesystem::status(keyPath).permissions(), perms::owner_read | perms::owner_write);
  Files::Write(keyPath, std::string(32, 'k'));
  EXPECT_EQ(ProtectedStore::Get("Password"), "");
}

TEST_F(Device, OnlyWebAddressesAreOpened) {
  std::vector<std::string> opened;
  Application::SetUrlOpener(Callback<void(const std::string&)>([&](const std::string& url) { opened.push_back(url); }));
  for (const char* url : {"file:///etc/passwd", "--help", "HTTPS://example.org/"}) Application::OpenUrl(url);
  Application::SetUrlOpener(nullptr);

  EXPECT_THAT(opened, testing::ElementsAre("HTTPS://example.org/"));
}

TEST(WindowPlacement, AWindowTooLargeForTheDesktopShrinksToItKeepingItsShape) {
  struct Case {
    int width;
    int height;
    WindowPlace usable;
    WindowPlace expected;
  };
  const Case cases[] = {
      // Wider than the desktop's shape: the width decides.
      {2400, 1080, {0, 0, 1280, 720}, {0, 72, 1280, 576}},
      // Taller: the height does, below a panel at the top.
      {1024, 768, {0, 32, 1280, 688}, {181, 32, 917, 688}},
      // One that fits is only centred.
      {1280, 720, {0, 0, 1920, 1080}, {320, 180, 1280, 720}},
      {1280, 720, {1920, 0, 1280, 720}, {1920, 0, 1280, 720}},
  };
  for (const Case& c : cases) {
    const WindowPlace place = FitWindow(c.width, c.height, c.usable);
    EXPECT_EQ(std::tie(place.x, place.y, place.width, place.height),
              std::tie(c.expected.x, c.expected.y, c.expected.width, c.expected.height))
        << c.width << "x" << c.height << " on " << c.usable.width << "x" << c.usable.height;
  }
}

// A desktop that does not wrap draws a long line past the screen's edges, cutting off both ends of the box.
TEST(SystemDialogText, BreaksIntoLinesThatFitEvenInsideAPath) {
  const struct {
    const char* text;
    size_t longest;
    const char* lines;
  } cases[] = {
      {"The save is damaged here", 12, "The save is\ndamaged here"},
      {"Kept:\nas it was given", 9, "Kept:\nas it was\ngiven"},
      {"as /tmp/save/backend/backend.sqlite", 12, "as\n/tmp/save/\nbackend/\nbackend.sqlite"},
      {"in /home/averyveryverylongname/x.", 12, "in\n/home/\naveryveryverylongname/\nx."},
      {"unbreakable-without-spaces or slashes", 8, "unbreakable-without-spaces\nor\nslashes"},
      // A date and its hour, which would fall on two lines at the plain space.
      {"started on 2026-06-01,\u00A0at\u00A012:00: /a/copy.", 24, "started on\n2026-06-01, at 12:00:\n/a/copy."},
  };
  for (const auto& c : cases) EXPECT_EQ(BreakIntoLines(c.text, c.longest), c.lines) << c.text;
}

TEST(Digest, MatchesThePublishedVectors) {
  EXPECT_EQ(Md5Hex(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(HmacSha256Hex("Jefe", "what do ya want for nothing?"),
            "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
}

}  // namespace
}  // namespace engine
