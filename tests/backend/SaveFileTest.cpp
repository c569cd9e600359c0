#include "backend/SaveFile.h"

#include <gmock/gmock.h>

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <map>

#include "backend/Database.h"
#include "backend/SaveFolder.h"
#include "engine/base/Random.h"
#include "tests/backend/BackendFixture.h"

namespace backend {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// A save with something in it, closed as the game leaves it, to be spoilt as disks and people spoil files.
class SavedGame : public BackendFixture {
 protected:
  SavedGame() {
    for (const std::string player : {"anna", "ben", "cleo"}) {
      LogIn(player);
      SetGold(static_cast<int>(player.size()));
    }
    server.reset();
  }

  void SetGold(int gold) { Transact(R"({"g":"role","b":"role_data","c":{"gold":)" + std::to_string(gold) + "}}"); }
  int Gold() { return Json::parse(SaveText())["role"]["role_data"]["gold"]; }

  SaveFile file{settings.dataDir};
  std::string Bytes(const fs::path& path) const { return engine::Files::Read(path).value_or("none"); }

  void WriteRandomBytesInTheMiddle() {
    std::string bytes = Bytes(file.Save());
    engine::Random random(7);
    for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 4096; ++i) bytes[i] = static_cast<char>(random.Next(256));
    engine::Files::Write(file.Save(), bytes);
  }

  void ReplaceWithAnotherProgramsDatabase() {
    fs::remove(file.Save());
    Database other(file.Save());
    other.Atomically([&] {
      other.Run("DROP TABLE blocks");
      other.Run("DROP TABLE players");
    });
  }

  // What the start that finds the damage throws.
  std::optional<DamagedSave> StartOnDamage() {
    try {
      Start();
    } catch (const DamagedSave& damage) {
      return damage;
    }
    return std::nullopt;
  }
};

TEST_F(SavedGame, DamagedIsSetAsideUnchangedAndNamedAtEveryStartUntilThePlayerChooses) {
  const std::string soundBytes = Bytes(file.Save());
  const struct {
    const char* damage;
    std::function<void()> spoil;
    const char* problem;
  } cases[] = {
      {"random bytes in the middle", [&] { WriteRandomBytesInTheMiddle(); }, "is damaged"},
      {"truncated", [&] { fs::resize_file(file.Save(), fs::file_size(file.Save()) / 3); }, "is damaged"},
      {"some other file", [&] { engine::Files::Write(file.Save(), "Dear diary,\n" + std::string(9000, 'x')); },
       "is damaged, or is some other file"},
      {"another program's database", [&] { ReplaceWithAnotherProgramsDatabase(); }, "holds no save of this game"},
      {"empty", [&] { engine::Files::Write(file.Save(), ""); }, "is empty"},
  };
  int setAside = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    fs::remove(file.Save());
    engine::Files::Write(file.Save(), soundBytes);
    c.spoil();
    const std::string damagedBytes = Bytes(file.Save());
    const fs::path keptAs = settings.dataDir / ("backend.damaged-" + std::to_string(++setAside) + ".sqlite");

    for (int start = 0; start < 2; ++start) {
      const std::optional<DamagedSave> damage = StartOnDamage();
      ASSERT_TRUE(damage);
      EXPECT_EQ(damage->Problem(), c.problem);
      EXPECT_EQ(damage->KeptAs(), keptAs);
      EXPECT_THAT(damage->what(), HasSubstr(keptAs.string()));
      EXPECT_TRUE(Bytes(keptAs) == damagedBytes);
      EXPECT_FALSE(fs::exists(keptAs.string() + "-wal"));
      EXPECT_FALSE(fs::exists(file.Save()));
    }
  }
}

TEST_F(SavedGame, CopyFromTheLastSoundStartTakesTheDamagedOnesPlace) {
  Start();
  LogIn("anna");
  SetGold(50);
  server.reset();
  WriteRandomBytesInTheMiddle();

  const std::optional<DamagedSave> damage = StartOnDamage();
  ASSERT_TRUE(damage && damage->Copy());
  EXPECT_EQ(damage->Copy()->file, file.Copy());
  EXPECT_NEAR(damage->Copy()->madeAt, std::time(nullptr), 60);
  EXPECT_THAT(damage->what(), HasSubstr("A sound copy of it from "));

  file.UseCopy();
  Start();
  LogIn("anna");
  EXPECT_EQ(Gold(), 4);
  SetGold(60);
  LogIn("ben");
  EXPECT_EQ(Gold(), 3);

  // The next start copies the save as it is now.
  Start();
  server.reset();
  engine::Files::Write(file.Save(), "");
  StartOnDamage();
  file.UseCopy();
  Start();
  LogIn("anna");
  EXPECT_EQ(Gold(), 60);
}

TEST_F(SavedGame, WithoutASoundCopyANewGameStartsOnlyWhenAsked) {
  Start();
  server.reset();
  engine::Files::Write(file.Copy(), "spoilt too");
  WriteRandomBytesInTheMiddle();

  const std::optional<DamagedSave> damage = StartOnDamage();
  ASSERT_TRUE(damage);
  EXPECT_FALSE(damage->Copy());
  EXPECT_THAT(damage->what(), HasSubstr("There is no sound copy of it."));
  EXPECT_THROW(file.UseCopy(), std::runtime_error);
  EXPECT_TRUE(StartOnDamage());

  file.StartAfresh();
  Start();
  EXPECT_EQ(LogIn("anna")["isnewbie"], true);
  EXPECT_TRUE(fs::exists(settings.dataDir / "backend.damaged-1.sqlite"));
}

// Answers as a disk that this test cannot make would: full, read-only even to root, or another user's. Every other
// question goes to the real disk.
class RefusingDisk : public Disk {
 public:
  RefusingDisk(fs::path path, int error, std::optional<unsigned> owner, std::uintmax_t room)
      : _path(std::move(path)), _error(error), _owner(owner), _room(room) {}

  int TryNewFile(const fs::path& folder) const override { return folder == _path ? _error : Disk::TryNewFile(folder); }
  int TryOpenToWrite(const fs::path& file) const override {
    return file == _path ? _error : Disk::TryOpenToWrite(file);
  }
  std::uintmax_t Room(const fs::path& folder) const override { return std::min(_room, Disk::Room(folder)); }
  std::optional<unsigned> Owner(const fs::path& path) const override {
    return path == _path && _owner ? _owner : Disk::Owner(path);
  }

 private:
  fs::path _path;
  int _error;
  std::optional<unsigned> _owner;
  std::uintmax_t _room;
};

// Every file in the folder and its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    contents[entry.path().filename()] = engine::Files::Read(entry.path()).value_or("unreadable");
  }
  return contents;
}

// The disk faults that cannot be made here as the tests run, as root and without mounting a disk of their own, are
// answered through the backend's seam for the disk with the errno that the real fault gives. The real faults are made
// for the game in the data folder's tests.
TEST_F(SavedGame, ASaveThatCannotBeWrittenIsToldAtStartAndLeftAsItWas) {
  Start();
  server.reset();
  const fs::path& folder = settings.dataDir;
  const std::uintmax_t plenty = UINTMAX_MAX;
  const unsigned someoneElse = geteuid() + 1;
  const struct {
    const char* fault;
    fs::path path;
    int error;
    std::optional<unsigned> owner;
    std::uintmax_t room;
    std::vector<std::string> words;
  } cases[] = {
      {"read-only save",
       file.Save(),
       EACCES,
       geteuid(),
       plenty,
       {"the save " + file.Save().string() + " is read-only", "chmod u+w " + file.Save().string()}},
      {"read-only log beside the save",
       file.Save().string() + "-wal",
       EACCES,
       geteuid(),
       plenty,
       {"the file " + file.Save().string() + "-wal, part of the save, is read-only"}},
      {"read-only folder", folder, EACCES, geteuid(), plenty, {"the folder " + folder.string() + " is read-only"}},
      {"folder of another user",
       folder,
       EACCES,
       someoneElse,
       plenty,
       {"the folder " + folder.string() + " belongs to another user, ", "sudo chown -R "}},
      {"save of another user",
       file.Save(),
       EPERM,
       someoneElse,
       plenty,
       {"the save " + file.Save().string() + " belongs to another user, "}},
      {"read-only disk", folder, EROFS, std::nullopt, plenty, {"lies on a disk that can only be read", "--data-dir"}},
      {"disk full",
       folder,
       ENOSPC,
       std::nullopt,
       0,
       {"the disk that holds the folder " + folder.string() + " is full. It has room for 0 KB more"}},
      {"disk without room for a copy and some play",
       "",
       0,
       std::nullopt,
       300 << 10,
       {"is full. It has room for 300 KB more, and the game needs 1.1 MB"}},
  };
  engine::Files::Write(file.Save().string() + "-wal", "");
  const std::map<std::string, std::string> before = Contents(folder);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    settings.disk = std::make_shared<RefusingDisk>(c.path, c.error, c.owner, c.room);
    try {
      Start();
      ADD_FAILURE() << "it started";
    } catch (const UnusableSave& refusal) {
      EXPECT_THAT(refusal.what(), HasSubstr("Fernhollow cannot keep your progress: "));
      for (const std::string& words : c.words) EXPECT_THAT(refusal.what(), HasSubstr(words));
      EXPECT_THAT(refusal.what(), HasSubstr("Nothing has been changed."));
    }
    EXPECT_TRUE(Contents(folder) == before);
  }

  settings.disk.reset();
  Start();
  LogIn("cleo");
  EXPECT_EQ(Gold(), 4);
}

TEST_F(SavedGame, ASecondOpenerOfTheSaveIsToldWhichProgramHasIt) {
  Start();
  const std::string words = "Fernhollow cannot open your save: the folder " + settings.dataDir.string() +
                            " is already open in backend_tests (process " + std::to_string(getpid()) + ").";
  try {
    const Backend second(settings);
    ADD_FAILURE() << "a second backend opened the save";
  } catch (const UnusableSave& refusal) {
    EXPECT_THAT(refusal.what(), HasSubstr(words));
  }

  const std::string command = "'" + support::BuildFolder() + "/fernhollow-backend' --data-dir '" +
                              settings.dataDir.string() + "' --content-dir '" + settings.contentDir.string() + "' 2>&1";
  FILE* output = popen(command.c_str(), "r");
  std::array<char, 1024> told{};
  ASSERT_TRUE(fgets(told.data(), told.size(), output));
  EXPECT_EQ(WEXITSTATUS(pclose(output)), 1);
  EXPECT_THAT(told.data(), HasSubstr("fernhollow-backend: " + words));

  LogIn("anna");
  EXPECT_EQ(Gold(), 4);
}

}  // namespace
}  // namespace backend
