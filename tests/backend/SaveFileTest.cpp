#include "backend/SaveFile.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <functional>

#include "backend/Database.h"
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

}  // namespace
}  // namespace backend
