#include "backend/SaveFile.h"

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <thread>

#include "backend/Database.h"
#include "backend/Exchange.h"
#include "backend/SaveFolder.h"
#include "engine/base/DateTime.h"
#include "engine/base/FolderLock.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/device/SystemDialog.h"
#include "tests/backend/BackendFixture.h"
#include "tests/support/common/AnotherUser.h"
#include "tests/support/common/Child.h"
#include "tests/support/common/SmallDisk.h"

namespace backend {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

// A save with something in it, closed as the game leaves it, to be spoilt as disks and people spoil files.
class SavedGame : public BackendFixture {
 protected:
  SavedGame() {
    for (const std::string player : {"anna", "ben", "cleo"}) {
      LogIn(player);
      SetGold(static_cast<int>(player.size()));
    }
    Transact(R"({"g":"story","b":"chapter","c":{"line":"by the mill"}})");
    server.reset();
  }

  void SetGold(int gold) { Transact(R"({"g":"role","b":"role_data","c":{"gold":)" + std::to_string(gold) + "}}"); }
  int Gold() { return Json::parse(SaveText())["role"]["role_data"]["gold"]; }

  SaveFile file{settings.dataDir};
  std::string Bytes(const fs::path& path) const { return engine::Files::Read(path).value_or("none"); }

  // Every copy's bytes, by file.
  std::map<fs::path, std::string> CopiesBytes() const {
    std::map<fs::path, std::string> bytes;
    for (const fs::path& copy : file.Copies()) bytes[copy] = fs::is_directory(copy) ? "a folder" : Bytes(copy);
    return bytes;
  }

  // As a disk or a hand changes a few bytes inside one row: the pages stay whole, and the page check passes.
  void ChangeBytesInARow(const fs::path& path, const std::string& from, const std::string& to) {
    ASSERT_EQ(from.size(), to.size());
    std::string bytes = Bytes(path);
    const size_t at = bytes.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    bytes.replace(at, from.size(), to);
    engine::Files::Write(path, bytes);
  }

  void DropColumn(const char* table, const char* column) {
    Database database(file.Save());
    database.Atomically(
        [&] { database.Run((std::string("ALTER TABLE ") + table + " DROP COLUMN " + column).c_str()); });
  }

  void DropTable(const char* table) {
    Database database(file.Save());
    database.Atomically([&] { database.Run((std::string("DROP TABLE ") + table).c_str()); });
  }

  void WriteRandomBytesInTheMiddle() { WriteRandomBytesIn(file.Save()); }

  void WriteRandomBytesIn(const fs::path& path) {
    std::string bytes = Bytes(path);
    engine::Random random(7);
    for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 4096; ++i) bytes[i] = static_cast<char>(random.Next(256));
    engine::Files::Write(path, bytes);
  }

  void ReplaceWithAnotherProgramsDatabase() {
    fs::remove(file.Save());
    Database other(file.Save());
    other.Atomically([&] {
      other.Run("DROP TABLE blocks");
      other.Run("DROP TABLE players");
    });
  }

  // How the backend's own program on the same folder ended, and what it said. One that opened the save is ended.
  support::Child::Ending SecondBackendProgram() const {
    using namespace std::chrono_literals;
    return support::Child::Start({support::BuildFolder() + "/fernhollow-backend", "--data-dir", settings.dataDir,
                                  "--content-dir", settings.contentDir})
        .WaitFor(20s);
  }

  // A start whose play is still only in the log beside the save when the backend ends: the log's bytes.
  std::string PlayIntoTheLog() {
    Start();
    LogIn("anna");
    SetGold(70);
    const std::string played = Bytes(file.Save().string() + "-wal");
    server.reset();
    return played;
  }

  // A start that plays nothing, and the copy that it made.
  fs::path CopyAtAStart() {
    Start();
    server.reset();
    return file.Copies().front();
  }

  // What the start that finds the damage throws.
  std::optional<DamagedSave> StartOnDamage() { return StartOn<DamagedSave>(); }
  // What a start that finds no save beside what is kept of one throws.
  std::optional<MissingSave> StartOnMissing() { return StartOn<MissingSave>(); }

  template <typename Thrown>
  std::optional<Thrown> StartOn() {
    try {
      Start();
    } catch (const Thrown& thrown) {
      return thrown;
    }
    return std::nullopt;
  }

  // What fernhollow-backend says on the folder, on its first line, and how it ends. One that opened the save is ended.
  std::pair<std::string, int> BackendProgramSays() const {
    using namespace std::chrono_literals;
    support::Child::Ending ending = support::Child::Start({support::BuildFolder() + "/fernhollow-backend", "--data-dir",
                                                           settings.dataDir, "--content-dir", settings.contentDir})
                                        .WaitFor(30s);
    const std::string firstLine = ending.output.substr(0, ending.output.find('\n'));
    return {std::string(engine::Trim(firstLine)), ending.code.value_or(-1)};
  }
};

TEST_F(SavedGame, DamagedIsSetAsideUnchangedAndKeptUntilThePlayerChooses) {
  const std::string soundBytes = Bytes(file.Save());
  Start();
  server.reset();
  const std::map<fs::path, std::string> copies = CopiesBytes();
  ASSERT_EQ(copies.size(), 1);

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
      // The page check passes each of these; the game would be sent text that is not JSON.
      {"a changed byte inside a block", [&] { ChangeBytesInARow(file.Save(), R"("line":"by)", R"("line"#"by)"); },
       "is damaged"},
      {"a byte that is no text inside a string",
       [&] { ChangeBytesInARow(file.Save(), "by the mill", "by the m\xffll"); }, "is damaged"},
      {"a changed byte inside a member", [&] { ChangeBytesInARow(file.Save(), "gold\x34", "gold{"); }, "is damaged"},
      {"a changed byte inside a letter", [&] { ChangeBytesInARow(file.Save(), R"({"ti":")", R"(["ti":")"); },
       "is damaged"},
      {"a column that the backend reads is missing", [&] { DropColumn("mails", "is_read"); }, "is damaged"},
      // The backend would make them anew, empty, and play on without the player's gold or letters.
      {"the table of the members is missing", [&] { DropTable("members"); }, "is damaged"},
      {"the table of the letters is missing", [&] { DropTable("mails"); }, "is damaged"},
      // Every save has had each table, so one that lacks any is damaged. Made anew, it would be empty: the store's
      // ledger, which device plays which account, or the days logged in would be gone without a word.
      {"the table of the payments is missing", [&] { DropTable("payments"); }, "is damaged"},
      {"the table of the accounts is missing", [&] { DropTable("accounts"); }, "is damaged"},
      {"the table of the days logged in is missing", [&] { DropTable("login_days"); }, "is damaged"},
      {"the table of the reports is missing", [&] { DropTable("reports"); }, "is damaged"},
      // Still the players of this game, whose farms are gone.
      {"the table of the blocks is missing", [&] { DropTable("blocks"); }, "is damaged"},
  };
  int setAside = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    fs::remove(file.Save());
    engine::Files::Write(file.Save(), soundBytes);
    c.spoil();
    const std::string damagedBytes = Bytes(file.Save());
    const fs::path keptAs = settings.dataDir / ("backend.damaged-" + std::to_string(++setAside) + ".sqlite");

    const std::optional<DamagedSave> damage = StartOnDamage();
    if (!damage) {
      ADD_FAILURE() << "started on it";
      server.reset();
      --setAside;
      continue;
    }
    EXPECT_EQ(damage->Problem(), c.problem);
    EXPECT_EQ(damage->KeptAs(), keptAs);
    EXPECT_THAT(damage->what(), HasSubstr("The save " + std::string(c.problem) +
                                          ". It has been set aside, unchanged, as " + keptAs.string() + "."));
    EXPECT_EQ(damage->Copy().value_or(SoundCopy()).file, copies.begin()->first);

    // Until the player has chosen, the next start finds no save, offers the same copy and leaves the damaged file and
    // every copy as they were: a start that opened a new save there would set the farm aside without their word.
    const std::optional<MissingSave> missing = StartOnMissing();
    ASSERT_TRUE(missing);
    EXPECT_THAT(missing->what(), HasSubstr("kept, unchanged, as " + keptAs.string() + "."));
    EXPECT_EQ(missing->Copy().value_or(SoundCopy()).file, copies.begin()->first);
    EXPECT_TRUE(Bytes(keptAs) == damagedBytes);
    EXPECT_FALSE(fs::exists(keptAs.string() + "-wal"));
    EXPECT_FALSE(fs::exists(file.Save()));
    EXPECT_TRUE(CopiesBytes() == copies);
  }
}

// As a disk that lost power leaves a save whose last writes had not reached it, while the log beside it had been
// flushed: the log holds what was played since, and is kept with the save, at this start and the next.
TEST_F(SavedGame, AnEmptiedSaveIsSetAsideWithItsLogAsItWas) {
  const fs::path log = file.Save().string() + "-wal";
  const std::string played = PlayIntoTheLog();
  ASSERT_GT(played.size(), 0);
  engine::Files::Write(file.Save(), "");
  engine::Files::Write(log, played);

  const std::optional<DamagedSave> damage = StartOnDamage();
  ASSERT_TRUE(damage);
  EXPECT_EQ(damage->Problem(), "is empty");
  EXPECT_THAT(damage->what(),
              HasSubstr("set aside, unchanged, as " + damage->KeptAs().string() +
                        ", with the log of its last changes beside it, as " + damage->KeptAs().string() + "-wal."));
  for (int start = 0; start < 2; ++start) {
    SCOPED_TRACE(start);
    EXPECT_EQ(Bytes(damage->KeptAs()), "");
    EXPECT_TRUE(Bytes(damage->KeptAs().string() + "-wal") == played);
    EXPECT_TRUE(StartOnMissing());
  }
}

// A player who moves a damaged save out of the folder and leaves its log behind: that log keeps its number, and the
// next save set aside takes the one after it, where its log was renamed over the earlier one.
TEST_F(SavedGame, ALogLeftOfADamagedSaveMovedAwayIsKeptWhenAnotherIsSetAside) {
  const fs::path earlierLog = settings.dataDir / "backend.damaged-1.sqlite-wal";
  const std::string earlier = "the last changes of the save that the player moved away";
  engine::Files::Write(earlierLog, earlier);
  const std::string played = PlayIntoTheLog();
  engine::Files::Write(file.Save(), "");
  engine::Files::Write(file.Save().string() + "-wal", played);

  const std::optional<DamagedSave> damage = StartOnDamage();
  ASSERT_TRUE(damage);
  EXPECT_EQ(damage->KeptAs(), settings.dataDir / "backend.damaged-2.sqlite");
  EXPECT_EQ(Bytes(earlierLog), earlier);
  EXPECT_TRUE(Bytes(damage->KeptAs().string() + "-wal") == played);
}

TEST_F(SavedGame, CopyFromTheLastSoundStartTakesTheDamagedOnesPlace) {
  Start();
  LogIn("anna");
  SetGold(50);
  server.reset();
  WriteRandomBytesInTheMiddle();

  const std::optional<DamagedSave> damage = StartOnDamage();
  ASSERT_TRUE(damage && damage->Copy());
  EXPECT_EQ(damage->Copy()->file, file.Copies().front());
  EXPECT_NEAR(damage->Copy()->madeAt, std::time(nullptr), 60);
  EXPECT_THAT(damage->Question(), HasSubstr("Play on from that copy?"));
  // The copy's date and hour stay on one line where the box breaks its lines, at 72 characters: here they fall just
  // before the 72nd, where plain spaces would part the date from its hour.
  const std::string made = engine::DateTime::Local(damage->Copy()->madeAt).ToString("yyyy-MM-dd, at HH:mm");
  EXPECT_THAT(damage->what(), HasSubstr("A sound copy of it was made when the game started on " + made + ": "));
  EXPECT_THAT(engine::BreakIntoLines(damage->Paragraphs().back(), 72), HasSubstr("\n" + made + ":"));

  file.UseCopy(*damage->Copy());
  Start();
  LogIn("anna");
  EXPECT_EQ(Gold(), 4);
  SetGold(60);
  LogIn("ben");
  EXPECT_EQ(Gold(), 3);

  // A sound start copies the save as it then is, so what was played on from a copy is in the copy that the next
  // damage offers.
  Start();
  server.reset();
  engine::Files::Write(file.Save(), "");
  file.UseCopy(*StartOnDamage().value().Copy());
  Start();
  LogIn("anna");
  EXPECT_EQ(Gold(), 60);
}

TEST_F(SavedGame, CopiesAreKeptFromTheLastFewSoundStartsOnDifferentDays) {
  const auto at = [](int daysAgo, int hour) {
    const engine::DateTime today = engine::DateTime::Now().Date();
    const std::int64_t seconds = today.AddDays(-daysAgo).LocalSeconds() + hour * 3600;
    return fs::file_time_type::clock::from_sys(std::chrono::sys_seconds(std::chrono::seconds(seconds)));
  };
  const auto copy = [&](int number) {
    return settings.dataDir / ("backend.copy-" + std::to_string(number) + ".sqlite");
  };
  const struct {
    int daysAgo;
    int hour;
    std::vector<int> keptAfter;  // Newest first.
  } starts[] = {
      {3, 8, {1}}, {3, 9, {2, 1}}, {2, 10, {3, 2, 1}}, {2, 11, {4, 3, 2}}, {0, 0, {5, 4, 2}}, {0, 0, {6, 4, 2}},
  };
  for (const auto& start : starts) {
    SCOPED_TRACE(file.Copies().size());
    Start();
    server.reset();
    std::vector<fs::path> expected;
    for (const int number : start.keptAfter) expected.push_back(copy(number));
    EXPECT_EQ(file.Copies(), expected);
    if (start.daysAgo) fs::last_write_time(file.Copies().front(), at(start.daysAgo, start.hour));
  }
}

TEST_F(SavedGame, ACopyThatCannotBeUsedIsPassedOverNamedAndKept) {
  const fs::path older = CopyAtAStart();
  const fs::path newer = CopyAtAStart();
  ASSERT_NE(older, newer);

  const struct {
    const char* fault;
    std::function<void()> spoil;
    std::vector<std::string> told;
    bool offersTheOlder;
  } cases[] = {
      {"the newer damaged",
       [&] { ChangeBytesInARow(newer, R"("line":"by)", R"("line"#"by)"); },
       {"Its copy " + newer.string() + " from ", " cannot be used either: it is damaged. It is kept as it is.",
        "A sound copy of it was made when the game started on ", older.string()},
       true},
      {"both damaged",
       [&] {
         ChangeBytesInARow(newer, R"("line":"by)", R"("line"#"by)");
         WriteRandomBytesIn(older);
       },
       {"Its copy " + newer.string(), "Its copy " + older.string(), "There is no sound copy left."},
       false},
      {"the newer a folder, the older empty",
       [&] {
         fs::remove(newer);
         fs::create_directory(newer);
         engine::Files::Write(older, "");
       },
       {newer.string() + " from ", "cannot be used either: it is a folder, not a file.", "it is empty."},
       false},
  };
  const std::string soundSave = Bytes(file.Save());
  const std::string olderBytes = Bytes(older);
  const std::string newerBytes = Bytes(newer);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    for (const fs::path& path : {file.Save(), older, newer}) fs::remove_all(path);
    engine::Files::Write(file.Save(), soundSave);
    engine::Files::Write(older, olderBytes);
    engine::Files::Write(newer, newerBytes);
    c.spoil();
    WriteRandomBytesInTheMiddle();
    const std::string damagedBytes = Bytes(file.Save());
    const std::map<fs::path, std::string> copies = CopiesBytes();

    const std::optional<DamagedSave> damage = StartOnDamage();
    ASSERT_TRUE(damage);
    EXPECT_TRUE(Bytes(damage->KeptAs()) == damagedBytes);
    for (const std::string& words : c.told) EXPECT_THAT(damage->what(), HasSubstr(words));
    ASSERT_EQ(damage->Copy().has_value(), c.offersTheOlder);
    if (c.offersTheOlder) {
      EXPECT_EQ(damage->Copy()->file, older);
      EXPECT_EQ(damage->PassedOver().size(), 1);
      file.UseCopy(*damage->Copy());
    } else {
      EXPECT_EQ(damage->Question(), "Start a new game? The damaged save and its copies are all kept.");
      EXPECT_THROW(file.UseCopy({.file = older}), std::runtime_error);
      file.StartAfresh();
    }
    // Neither the choice nor the next sound start touches a copy that cannot be used.
    Start();
    server.reset();
    std::map<fs::path, std::string> after = CopiesBytes();
    after.erase(file.Copies().front());
    EXPECT_TRUE(after == copies);
    fs::remove(file.Copies().front());
    fs::remove(damage->KeptAs());
  }
}

// What opening the save tells a user who may read only what its rights let it. Root reads every file, so there it is
// told to a child that has dropped to a user with no rights of its own, to whom the test folder is handed first.
std::string WhatAPlayerIsTold(const SaveFile& file, const fs::path& testFolder) {
  const auto told = [&] {
    try {
      file.Open();
    } catch (const std::exception& error) {
      return std::string(error.what());
    }
    return std::string("started on it");
  };
  if (geteuid() == 0) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(testFolder)) {
      EXPECT_EQ(lchown(entry.path().c_str(), support::kNobody, support::kNobody), 0) << entry.path();
    }
    EXPECT_EQ(chown(testFolder.c_str(), support::kNobody, support::kNobody), 0);
  }
  return support::AsAUserWithNoRights(told);
}

TEST_F(SavedGame, ACopyThatThePlayerMayNotReadIsPassedOverAndOfferedOnceItMayBe) {
  Start();
  server.reset();
  const fs::path copy = file.Copies().front();
  const std::string copyBytes = Bytes(copy);
  WriteRandomBytesInTheMiddle();
  const std::string damagedBytes = Bytes(file.Save());
  fs::permissions(copy, fs::perms::none);

  const std::string told = WhatAPlayerIsTold(file, folder.Path());
  EXPECT_THAT(told, HasSubstr("The save is damaged. It has been set aside, unchanged, as "));
  EXPECT_THAT(told, HasSubstr("Its copy " + copy.string() + " from "));
  EXPECT_THAT(told,
              HasSubstr(" cannot be used either: it may not be read by the user who plays. Quit, let them read it, "
                        "and start the game again to play on from it. It is kept as it is. There is no sound "
                        "copy left."));

  fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_TRUE(Bytes(copy) == copyBytes);
  const std::optional<MissingSave> missing = StartOnMissing();
  ASSERT_TRUE(missing && missing->Copy());
  EXPECT_EQ(missing->Copy()->file, copy);
  EXPECT_TRUE(Bytes(settings.dataDir / "backend.damaged-1.sqlite") == damagedBytes);
}

TEST_F(SavedGame, TheOneCopyThatEarlierVersionsKeptIsOfferedAndGoesInTurn) {
  Start();
  server.reset();
  const fs::path earlier = settings.dataDir / "backend.copy.sqlite";
  fs::rename(file.Copies().front(), earlier);
  WriteRandomBytesInTheMiddle();

  const std::optional<DamagedSave> damage = StartOnDamage();
  ASSERT_TRUE(damage && damage->Copy());
  EXPECT_EQ(damage->Copy()->file, earlier);

  file.UseCopy(*damage->Copy());
  for (int start = 0; start < SaveFile::kCopiesKept; ++start) {
    Start();
    server.reset();
  }
  EXPECT_THAT(file.Copies(), testing::Not(testing::Contains(earlier)));
}

TEST_F(SavedGame, WithoutASoundCopyANewGameStartsOnlyWhenAsked) {
  Start();
  server.reset();
  engine::Files::Write(file.Copies().front(), "spoilt too");
  WriteRandomBytesInTheMiddle();

  const std::optional<DamagedSave> damage = StartOnDamage();
  ASSERT_TRUE(damage);
  EXPECT_FALSE(damage->Copy());
  EXPECT_THAT(damage->what(), HasSubstr("There is no sound copy left."));
  EXPECT_EQ(damage->Question(), "Start a new game? The damaged save and its copy are both kept.");
  EXPECT_THROW(file.UseCopy({.file = file.Copies().front()}), std::runtime_error);
  EXPECT_TRUE(StartOnMissing());

  file.StartAfresh();
  Start();
  EXPECT_EQ(LogIn("anna")["isnewbie"], true);
  EXPECT_TRUE(fs::exists(settings.dataDir / "backend.damaged-1.sqlite"));
}

// Every file in the folder and its bytes.
std::map<std::string, std::string> Contents(const fs::path& folder) {
  std::map<std::string, std::string> contents;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    contents[entry.path().filename()] = engine::Files::Read(entry.path()).value_or("unreadable");
  }
  return contents;
}

// A failing disk can spoil the copy that a start makes of a sound save on its way to the disk, at a moment that no test
// can time, so the disk's seam spoils it there. The start plays nothing and says so in the save's own words, the spoilt
// copy is not left to be offered one day in the place of a damaged save, and the folder is as it was.
TEST_F(SavedGame, ACopyThatReadsBackDamagedEndsTheStartAndLeavesTheFolderAsItWas) {
  class SpoilingDisk : public Disk {
    void AtCopyWritten(const fs::path& copy) const override {
      std::fstream spoilt(copy, std::ios::in | std::ios::out | std::ios::binary);
      spoilt.seekp(4096);
      spoilt << std::string(fs::file_size(copy) - 4096, '\0');
    }
  };
  Start();
  server.reset();
  const std::map<std::string, std::string> before = Contents(settings.dataDir);

  settings.disk = std::make_shared<SpoilingDisk>();
  try {
    Start();
    ADD_FAILURE() << "it started";
  } catch (const std::runtime_error& failure) {
    EXPECT_EQ(std::string(failure.what()), CopyReadBackDamaged{.folder = settings.dataDir}.Words());
    EXPECT_THAT(failure.what(), HasSubstr("Check that disk, and copy the folder " + settings.dataDir.string() +
                                          " to another disk while it can still be read."));
  }
  EXPECT_TRUE(Contents(settings.dataDir) == before);

  settings.disk.reset();
  Start();
  LogIn("cleo");
  EXPECT_EQ(Gold(), 4);
}

// As a hand or another program leaves the folder while the game is closed: the save gone, and what is kept of it
// beside. Each start says so, in the same words as fernhollow-backend, until the player has chosen, and nothing is
// changed.
TEST_F(SavedGame, AMissingSaveBesideWhatIsKeptOfOneIsToldAtEveryStartAndNothingChangesUntilThePlayerChooses) {
  const fs::path older = CopyAtAStart();
  const fs::path newer = CopyAtAStart();
  const std::string saveBytes = Bytes(file.Save());
  const std::string olderBytes = Bytes(older);
  const std::string newerBytes = Bytes(newer);
  const fs::path setAside = settings.dataDir / "backend.damaged-1.sqlite";
  const std::string noSave =
      "There is no save in the folder " + settings.dataDir.string() + ": backend.sqlite is not there.";

  const struct {
    const char* folder;
    std::function<void()> make;
    std::optional<fs::path> offered;
    std::vector<std::string> told;
    std::string question;
  } cases[] = {
      {"its copies",
       [] {},
       newer,
       {noSave + " A sound copy of the last save was made when the game started on ", newer.string() + "."},
       "Play on from that copy, or start a new game? Either way the copies are kept."},
      {"its copies, the newest damaged",
       [&] { WriteRandomBytesIn(newer); },
       older,
       {noSave + " The copy " + newer.string() + " from ", " cannot be used: it is damaged. It is kept as it is.",
        "A sound copy of the last save was made when the game started on ", older.string() + "."},
       "Play on from that copy, or start a new game? Either way the copies are kept."},
      {"only copies that cannot be used",
       [&] {
         WriteRandomBytesIn(newer);
         engine::Files::Write(older, "");
       },
       std::nullopt,
       {noSave, "it is damaged.", "it is empty.", "There is no sound copy left."},
       "Start a new game? Every file in the folder is kept."},
      {"only a save set aside",
       [&] {
         fs::rename(newer, setAside);
         fs::remove(older);
       },
       std::nullopt,
       {noSave + " A save that an earlier start found damaged is kept, unchanged, as " + setAside.string() +
        ". There is no sound copy of a save."},
       "Start a new game? Every file in the folder is kept."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(settings.dataDir)) fs::remove_all(entry.path());
    engine::Files::Write(older, olderBytes);
    engine::Files::Write(newer, newerBytes);
    c.make();
    const std::map<std::string, std::string> before = Contents(settings.dataDir);

    for (int start = 0; start < 2; ++start) {
      const std::optional<MissingSave> missing = StartOnMissing();
      ASSERT_TRUE(missing) << "started on a new save";
      EXPECT_EQ(missing->Headline(), "There is no save");
      for (const std::string& words : c.told) EXPECT_THAT(missing->what(), HasSubstr(words));
      EXPECT_EQ(missing->Question(), c.question);
      EXPECT_EQ(missing->Copy().has_value(), c.offered.has_value());
      if (missing->Copy() && c.offered) EXPECT_EQ(missing->Copy()->file, *c.offered);
      EXPECT_EQ(missing->Choices().size(), c.offered ? 2 : 1);
      EXPECT_EQ(missing->Choices().back(), Replacement::NewGame);
      EXPECT_THAT(missing->what(), testing::Not(HasSubstr("The save is damaged")));
      EXPECT_TRUE(Contents(settings.dataDir) == before);
      if (start == 0) {
        const std::string said = "fernhollow-backend: " + std::string(missing->what()) + " " + missing->ByHand();
        EXPECT_EQ(BackendProgramSays(), std::pair(said, 1));
      }
    }

    // Done by hand as fernhollow-backend says, each way plays: the copy put in the save's place plays on, and a
    // folder emptied of what was kept of a save starts a new game, with every file kept where it was moved.
    const fs::path elsewhere = folder.Path() + "/elsewhere";
    fs::remove_all(elsewhere);
    if (c.offered) {
      // A player without a box is told both of the ways that the box offers.
      EXPECT_THAT(StartOnMissing()->ByHand(),
                  HasSubstr("copy " + c.offered->string() + " to " + file.Save().string() +
                            " to play on from it, or move the copies and the damaged saves out of " +
                            settings.dataDir.string() + " to start a new game, then start again."));
      fs::copy_file(*c.offered, file.Save());
    } else {
      EXPECT_THAT(StartOnMissing()->ByHand(),
                  HasSubstr("move the copies and the damaged saves out of " + settings.dataDir.string()));
      fs::rename(settings.dataDir, elsewhere);
    }
    Start();
    EXPECT_EQ(LogIn("anna")["isnewbie"], !c.offered);
    server.reset();
    if (!c.offered) EXPECT_TRUE(Contents(elsewhere) == before);
  }

  // Only a folder that holds nothing of a save starts afresh without a word.
  for (const fs::directory_entry& entry : fs::directory_iterator(settings.dataDir)) fs::remove_all(entry.path());
  Start();
  EXPECT_EQ(LogIn("anna")["isnewbie"], true);
  EXPECT_NE(Bytes(file.Save()), saveBytes);
}

// The player's answer to the box, as the game gives it while the backend holds the folder.
TEST_F(SavedGame, AMissingSaveIsReplacedByWhatThePlayerChoseAndTheCopiesOfTheGameBeforeAreKept) {
  for (int start = 0; start < SaveFile::kCopiesKept; ++start) Start();
  server.reset();
  const std::map<fs::path, std::string> copies = CopiesBytes();
  ASSERT_EQ(copies.size(), SaveFile::kCopiesKept);

  const struct {
    const char* answer;
    std::optional<Replacement> choice;
    bool isNewGame;
  } cases[] = {
      {"quit", std::nullopt, false},
      {"play from the copy", Replacement::Copy, false},
      {"start a new game", Replacement::NewGame, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    for (const fs::directory_entry& entry : fs::directory_iterator(settings.dataDir)) fs::remove_all(entry.path());
    for (const auto& [copy, bytes] : copies) engine::Files::Write(copy, bytes);
    int asked = 0;
    settings.replaceSave = [&](const SaveToReplace& missing) {
      ++asked;
      EXPECT_EQ(missing.Copy().value_or(SoundCopy()).file, copies.rbegin()->first);
      return c.choice;
    };

    if (!c.choice) {
      EXPECT_TRUE(StartOnMissing());
      EXPECT_EQ(asked, 1);
      EXPECT_FALSE(fs::exists(file.Save()));
      EXPECT_TRUE(CopiesBytes() == copies);
      continue;
    }
    Start();
    EXPECT_EQ(asked, 1);
    // The box said that the copies are kept either way: the one played from is a copy already, and the start that
    // puts it in place pushes none of them out.
    if (!c.isNewGame) {
      for (const auto& [copy, bytes] : copies) EXPECT_TRUE(Bytes(copy) == bytes) << copy;
    }
    EXPECT_EQ(LogIn("anna")["isnewbie"], c.isNewGame);
    if (!c.isNewGame) EXPECT_EQ(Gold(), 4);

    // However long the new game is played, the copies of the one before are all there, byte for byte.
    for (int start = 0; start <= SaveFile::kCopiesKept; ++start) Start();
    server.reset();
    std::vector<std::string> kept;
    for (const fs::directory_entry& entry : fs::directory_iterator(settings.dataDir)) {
      const std::string bytes = Bytes(entry.path());
      if (std::ranges::any_of(copies, [&](const auto& copy) { return copy.second == bytes; })) {
        kept.push_back(entry.path().filename());
      }
    }
    std::ranges::sort(kept);
    if (c.isNewGame) {
      EXPECT_THAT(kept, testing::ElementsAre("backend.earlier-game-1.sqlite", "backend.earlier-game-2.sqlite",
                                             "backend.earlier-game-3.sqlite"));
    }
    EXPECT_EQ(asked, 1);
  }
  settings.replaceSave = nullptr;
}

// As a player leaves the folder who removes the save of a game that ended without closing it: its log, which holds
// what was played last, stays. It is told, kept whatever the player chooses, and never read into the copy put in the
// save's place, which it would spoil.
TEST_F(SavedGame, ALogLeftWithoutItsSaveIsToldKeptAndNotReadIntoWhatTakesItsPlace) {
  const fs::path log = file.Save().string() + "-wal";
  const std::string played = PlayIntoTheLog();
  ASSERT_GT(played.size(), 0);
  const std::map<fs::path, std::string> copies = CopiesBytes();
  const fs::path keptAs = settings.dataDir / "backend.log-without-save-1.sqlite-wal";

  for (const Replacement choice : {Replacement::Copy, Replacement::NewGame}) {
    SCOPED_TRACE(choice == Replacement::Copy ? "play from the copy" : "start a new game");
    for (const fs::directory_entry& entry : fs::directory_iterator(settings.dataDir)) fs::remove_all(entry.path());
    for (const auto& [copy, bytes] : copies) engine::Files::Write(copy, bytes);
    engine::Files::Write(log, played);

    const std::optional<MissingSave> missing = StartOnMissing();
    ASSERT_TRUE(missing && missing->Copy());
    EXPECT_THAT(missing->what(), HasSubstr("The log of its last changes, " + log.string() +
                                           ", is there without it. It cannot be played on alone, and is kept: it is "
                                           "set aside as " +
                                           keptAs.string() + " when a copy or a new game takes the save's place."));
    EXPECT_THAT(missing->ByHand(), HasSubstr("move " + log.string() + " out of the folder, copy "));

    settings.replaceSave = [&](const SaveToReplace&) { return choice; };
    Start();
    settings.replaceSave = nullptr;
    EXPECT_EQ(LogIn("anna")["isnewbie"], choice == Replacement::NewGame);
    if (choice == Replacement::Copy) EXPECT_EQ(Gold(), 4);
    server.reset();
    EXPECT_TRUE(Bytes(keptAs) == played);
  }

  // One of no bytes, as the database makes it before anything is written, holds nothing to keep or to tell of.
  for (const fs::directory_entry& entry : fs::directory_iterator(settings.dataDir)) fs::remove_all(entry.path());
  for (const auto& [copy, bytes] : copies) engine::Files::Write(copy, bytes);
  engine::Files::Write(log, "");
  const std::optional<MissingSave> missing = StartOnMissing();
  ASSERT_TRUE(missing && missing->Copy());
  EXPECT_THAT(missing->what(), Not(HasSubstr(log.string())));
  settings.replaceSave = [&](const SaveToReplace&) { return Replacement::Copy; };
  Start();
  settings.replaceSave = nullptr;
  LogIn("anna");
  EXPECT_EQ(Gold(), 4);
  server.reset();
  EXPECT_FALSE(fs::exists(keptAs));
}

// A log left alone, as a first session leaves it whose save another program took away, on a disk without room to
// write it back, before any start could copy it: it holds what was played, so no new game takes its place unasked.
TEST_F(SavedGame, ALogLeftWithoutItsSaveOrAnyCopyIsAskedAbout) {
  const fs::path log = file.Save().string() + "-wal";
  const std::string played = PlayIntoTheLog();
  for (const fs::directory_entry& entry : fs::directory_iterator(settings.dataDir)) fs::remove_all(entry.path());
  engine::Files::Write(log, played);

  const std::optional<MissingSave> missing = StartOnMissing();
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->Copy());
  EXPECT_THAT(missing->what(), HasSubstr("The log of its last changes, " + log.string() + ", is there without it."));
  EXPECT_THAT(missing->ByHand(), HasSubstr("move " + log.string() + ", the copies and the damaged saves out of " +
                                           settings.dataDir.string() + " to start a new game"));
  EXPECT_TRUE(Bytes(log) == played);

  settings.replaceSave = [](const SaveToReplace&) { return Replacement::NewGame; };
  Start();
  settings.replaceSave = nullptr;
  EXPECT_EQ(LogIn("anna")["isnewbie"], true);
  server.reset();
  EXPECT_TRUE(Bytes(settings.dataDir / "backend.log-without-save-1.sqlite-wal") == played);
}

// Damage is asked about by the start that found it. A later start that finds no save, whatever the player chose then,
// tells the save missing and offers the newest copy as a copy of the last save, not of the damaged one.
TEST_F(SavedGame, ADamageIsAskedAboutOnlyByTheStartThatFoundIt) {
  Start();
  server.reset();
  const fs::path copyBeforeDamage = file.Copies().front();
  const std::string soundBytes = Bytes(file.Save());
  const std::string copyBytes = Bytes(copyBeforeDamage);
  const fs::path keptAs = settings.dataDir / "backend.damaged-1.sqlite";

  const struct {
    const char* answer;
    std::function<void()> choose;
    bool playsOn;
  } cases[] = {
      {"played on from the copy", [&] { file.UseCopy({.file = copyBeforeDamage}); }, true},
      {"started a new game", [&] { file.StartAfresh(); }, true},
      {"quit", [] {}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    for (const fs::directory_entry& entry : fs::directory_iterator(settings.dataDir)) fs::remove_all(entry.path());
    engine::Files::Write(file.Save(), soundBytes);
    engine::Files::Write(copyBeforeDamage, copyBytes);
    WriteRandomBytesInTheMiddle();
    const std::string damagedBytes = Bytes(file.Save());
    ASSERT_TRUE(StartOnDamage());

    c.choose();
    fs::path offered = copyBeforeDamage;
    if (c.playsOn) {
      Start();
      LogIn("anna");
      SetGold(90);
      Start();
      server.reset();
      offered = file.Copies().front();
      ASSERT_NE(offered, copyBeforeDamage);
      fs::remove(file.Save());
    }

    for (int start = 0; start < 2; ++start) {
      const std::optional<MissingSave> missing = StartOnMissing();
      ASSERT_TRUE(missing);
      EXPECT_THAT(missing->what(), testing::Not(HasSubstr("The save is damaged")));
      EXPECT_THAT(missing->what(), HasSubstr("A save that an earlier start found damaged is kept, unchanged, as " +
                                             keptAs.string() + "."));
      EXPECT_THAT(missing->what(), HasSubstr("A sound copy of the last save was made when the game started on "));
      EXPECT_EQ(missing->Copy().value_or(SoundCopy()).file, offered);
      EXPECT_TRUE(Bytes(keptAs) == damagedBytes);
    }
    file.UseCopy({.file = offered});
    Start();
    LogIn("anna");
    EXPECT_EQ(Gold(), c.playsOn ? 90 : 4);
    server.reset();
  }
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

// What play has not saved is in the running game alone, so while it plays the player is told only what mends the save
// where it is: another folder would be a new start, without it.
TEST(RefusedInPlay, ASaveOfAnotherUserIsToBeGivenBackWithTheGameOpen) {
  const fs::path save = "/home/wren/fernhollow/backend/backend.sqlite";
  const RefusingDisk disk(save, EACCES, geteuid() + 1, UINTMAX_MAX);
  const std::string words = RefusedInPlay(save, EACCES, disk);
  EXPECT_THAT(words, HasSubstr("The save " + save.string() + " belongs to another user, "));
  EXPECT_THAT(words, HasSubstr("Give it back to yourself (for example: sudo chown -R "));
  EXPECT_THAT(words, Not(HasSubstr("--data-dir")));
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
      {"read-only folder",
       folder,
       EACCES,
       geteuid(),
       plenty,
       {"the folder " + folder.string() + " is read-only", "chmod -R u+w " + folder.string()}},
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
       {"the save " + file.Save().string() + " belongs to another user, ", "or name another folder with --data-dir"}},
      {"read-only disk",
       folder,
       EROFS,
       std::nullopt,
       plenty,
       {"the folder " + folder.string() + " lies on a disk that can only be read", " writable again",
        "copy the folder " + folder.string() + " to another disk, and name the copy with --data-dir"}},
      {"failing disk",
       file.Save(),
       EIO,
       std::nullopt,
       plenty,
       {"the disk that holds the save " + file.Save().string() + " fails to write it", "Check that disk"}},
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

  // A first start on a full disk leaves no folder behind that it made.
  const fs::path fresh = folder.parent_path() / "fresh" / "backend";
  EXPECT_THROW(Backend({.dataDir = fresh,
                        .contentDir = settings.contentDir,
                        .disk = std::make_shared<RefusingDisk>(fresh, ENOSPC, std::nullopt, 0)}),
               UnusableSave);
  EXPECT_FALSE(fs::exists(fresh.parent_path()));

  settings.disk.reset();
  Start();
  LogIn("cleo");
  EXPECT_EQ(Gold(), 4);
}

// A first start in a folder that a read-only disk would have to hold, made for real: nothing is there to copy, so the
// words name where that disk is mounted and how it takes writes again, or another disk, and the start makes nothing.
TEST_F(SavedGame, AFirstStartOnAReadOnlyDiskNamesWhereItIsMountedAndMakesNothing) {
  support::SmallDisk disk;
  if (!disk.Mount(folder.Path() + "/small-disk", "1m")) {
    GTEST_SKIP() << "No small file system can be mounted here: " << std::strerror(errno);
  }
  ASSERT_EQ(mount(nullptr, disk.Path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  const fs::path fresh = disk.Path() + "/data/backend";
  try {
    Backend({.dataDir = fresh, .contentDir = settings.contentDir});
    ADD_FAILURE() << "it started";
  } catch (const UnusableSave& refusal) {
    EXPECT_EQ(std::string(refusal.what()),
              "Fernhollow cannot keep your progress: the folder " + disk.Path() +
                  " lies on a disk that can only be read. Nothing has been changed. Make the disk mounted at " +
                  disk.Path() + " writable again (for example: sudo mount -o remount,rw " + disk.Path() +
                  ") and start again, or name a folder on another disk with --data-dir.");
  }
  EXPECT_FALSE(fs::exists(fresh.parent_path()));
}

// The copy that the box offered, removed by another program or the player's own hand while the box waited: the choice
// puts nothing in the save's place, where an older copy was played without a word, or the box said only that there is
// no sound copy; and the next start offers what the folder holds then.
TEST_F(SavedGame, ACopyChosenThatWentWhileTheBoxWaitedPutsNothingInTheSavesPlace) {
  Start();
  Start();
  server.reset();
  ASSERT_EQ(file.Copies().size(), 2);
  const fs::path older = file.Copies().back();
  WriteRandomBytesInTheMiddle();

  fs::path offered;
  settings.replaceSave = [&](const SaveToReplace& unopened) {
    offered = unopened.Copy().value().file;
    fs::remove(offered);
    return std::optional(Replacement::Copy);
  };
  try {
    Start();
    ADD_FAILURE() << "it started";
  } catch (const std::runtime_error& refusal) {
    EXPECT_EQ(std::string(refusal.what()),
              "The copy " + offered.string() +
                  " that you chose to play from was sound when it was offered, and is gone now, so nothing has been "
                  "put in the place of the save. Start the game again: it asks again, with what the folder holds "
                  "then.");
  }
  EXPECT_NE(offered, older);
  EXPECT_FALSE(fs::exists(file.Save()));

  settings.replaceSave = nullptr;
  const std::optional<MissingSave> missing = StartOnMissing();
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->Copy().value_or(SoundCopy()).file, older);
}

// A disk with room for a damaged save and some play, as a start checks, but not for the copy that the player chose to
// play from in its place: the start plays nothing, and says how much room the copy needs, where it told SQLite's
// "database or disk is full"; no part of the copy is left to take room, and once there is room the choice plays.
TEST_F(SavedGame, ACopyChosenOnADiskWithoutRoomForItIsToldWithTheRoomThatItNeeds) {
  support::SmallDisk disk;
  if (!disk.Mount(folder.Path() + "/small-disk", "8m")) {
    GTEST_SKIP() << "No small file system can be mounted here: " << std::strerror(errno);
  }
  settings.dataDir = disk.Path() + "/data";
  file = SaveFile(settings.dataDir);
  Start();
  LogIn("anna");
  const std::string page(100 << 10, 'm');
  for (int i = 0; i < 14; ++i) Transact(fmt::format(R"({{"g":"story","b":"page{}","c":{{"line":"{}"}}}})", i, page));
  SetGold(8);
  // The copy of the large save.
  Start();
  server.reset();
  fs::resize_file(file.Save(), 0);
  struct statvfs room {};
  ASSERT_EQ(statvfs(settings.dataDir.c_str(), &room), 0);
  constexpr std::uintmax_t kRoomLeft = 1200 << 10;
  const fs::path filler = disk.Path() + "/filler";
  engine::Files::Write(filler, std::string(room.f_bavail * room.f_frsize - kRoomLeft, 'f'));

  settings.replaceSave = [](const SaveToReplace&) { return std::optional(Replacement::Copy); };
  try {
    Start();
    ADD_FAILURE() << "it started";
  } catch (const UnusableSave& refusal) {
    EXPECT_THAT(refusal.what(),
                AllOf(HasSubstr("Fernhollow cannot keep your progress: the disk that holds the folder " +
                                settings.dataDir.string() +
                                " is full. It has room for 1.2 MB more, "
                                "and the game needs 2.4 MB."),
                      HasSubstr("Make room on that disk, then start again.")));
  }
  EXPECT_FALSE(fs::exists(file.Save().string() + ".part"));

  // The room is the one that the backend's disk answers, as for every other check of a start.
  settings.disk = std::make_shared<RefusingDisk>("", 0, std::nullopt, 1100 << 10);
  try {
    Start();
    ADD_FAILURE() << "it started";
  } catch (const UnusableSave& refusal) {
    EXPECT_THAT(refusal.what(), HasSubstr("It has room for 1.1 MB more, and the game needs 2.4 MB."));
  }
  settings.disk.reset();

  fs::remove(filler);
  Start();
  LogIn("anna");
  EXPECT_EQ(Gold(), 8);
}

// A folder made, or put, where the save belongs: the player is told what it is and what to do, and once it is moved out
// as they are told, the start finds the save missing beside its copy.
TEST_F(SavedGame, AFolderInThePlaceOfTheSaveIsToldForWhatItIs) {
  Start();
  server.reset();
  const std::map<fs::path, std::string> copies = CopiesBytes();
  fs::remove(file.Save());
  fs::create_directory(file.Save());
  engine::Files::Write(file.Save() / "note.txt", "mine");

  try {
    Start();
    ADD_FAILURE() << "it started";
  } catch (const UnusableSave& refusal) {
    EXPECT_EQ(std::string(refusal.what()),
              "Fernhollow cannot keep your progress: the save " + file.Save().string() +
                  " is a folder, not a file. Nothing has been changed. Move that folder out of " +
                  settings.dataDir.string() + ", then start again.");
  }
  EXPECT_EQ(Bytes(file.Save() / "note.txt"), "mine");
  EXPECT_TRUE(CopiesBytes() == copies);

  fs::rename(file.Save(), folder.Path() + "/moved");
  const std::optional<MissingSave> missing = StartOnMissing();
  ASSERT_TRUE(missing && missing->Copy());
  EXPECT_EQ(missing->Copy()->file, copies.begin()->first);
}

TEST_F(SavedGame, ASecondOpenerOfTheSaveIsToldWhichProgramHasIt) {
  Start();
  const std::string words = "Fernhollow cannot open your save: the folder " + settings.dataDir.string() +
                            " is already open in backend_tests (process " + std::to_string(getpid()) + ").";
  // The program that has the save is told before a disk that is full as well.
  const std::shared_ptr<const Disk> full = std::make_shared<RefusingDisk>(settings.dataDir, ENOSPC, std::nullopt, 0);
  for (const std::shared_ptr<const Disk>& disk : {std::shared_ptr<const Disk>(), full}) {
    Settings secondSettings = settings;
    secondSettings.disk = disk;
    try {
      const Backend second(secondSettings);
      ADD_FAILURE() << "a second backend opened the save";
    } catch (const UnusableSave& refusal) {
      EXPECT_THAT(refusal.what(), HasSubstr(words));
    }
  }

  const support::Child::Ending second = SecondBackendProgram();
  EXPECT_EQ(second.code, 1);
  EXPECT_THAT(second.output, HasSubstr("fernhollow-backend: " + words));

  LogIn("anna");
  EXPECT_EQ(Gold(), 4);
}

// A second program that opens the save and holds it locked, as a tool that edits databases holds a file while it
// changes it, until it is ended with its object: the other readers locked out too, or only the other writers. It has
// the lock once it has said "locked".
support::Child ProgramThatLocksTheSave(const fs::path& save, bool locksOutReaders) {
  int toTheTest[2] = {-1, -1};
  if (pipe(toTheTest) != 0) return support::Child(0);
  const pid_t process = fork();
  if (process != 0) {
    close(toTheTest[1]);
    return support::Child(process, toTheTest[0]);
  }

  sqlite3* connection = nullptr;
  const char* locking = locksOutReaders ? "PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; "
                                          "UPDATE players SET rowid = rowid WHERE 0; COMMIT"
                                        : "BEGIN EXCLUSIVE";
  const bool isLocked = sqlite3_open_v2(save.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                        sqlite3_exec(connection, locking, nullptr, nullptr, nullptr) == SQLITE_OK;
  const std::string said = isLocked ? "locked\n" : std::string(sqlite3_errmsg(connection)) + "\n";
  if (write(toTheTest[1], said.data(), said.size()) < 0) _exit(1);
  for (;;) pause();
}

// While another program holds the save locked, a start plays nothing and says which file that program holds and what
// to do, in the game's backend and in fernhollow-backend alike, where SQLite's "database is locked" was all they said;
// play that meets it keeps what it sent, told the same, and saves once that program is closed.
TEST_F(SavedGame, ASaveThatAnotherProgramHoldsLockedIsToldForWhatItIs) {
  using namespace std::chrono_literals;
  const std::string held =
      "another program has the save " + file.Save().string() + " open, and holds it locked while it changes it";
  for (const bool locksOutReaders : {true, false}) {
    SCOPED_TRACE(locksOutReaders ? "readers locked out" : "writers locked out");
    const support::Child other = ProgramThatLocksTheSave(file.Save(), locksOutReaders);
    ASSERT_EQ(const_cast<support::Child&>(other).ReadLine(20s).value_or("silent"), "locked");
    try {
      Start();
      ADD_FAILURE() << "it started";
    } catch (const UnusableSave& refusal) {
      EXPECT_EQ(std::string(refusal.what()),
                "Fernhollow cannot keep your progress: " + held +
                    ". Nothing has been changed. Close that program, such as a tool that edits databases, then start "
                    "again.");
    }
    const support::Child::Ending second = SecondBackendProgram();
    EXPECT_EQ(second.code, 1);
    EXPECT_THAT(second.output, HasSubstr("fernhollow-backend: Fernhollow cannot keep your progress: " + held));
  }

  Start();
  LogIn("cleo");
  {
    support::Child other = ProgramThatLocksTheSave(file.Save(), /*locksOutReaders=*/false);
    ASSERT_EQ(other.ReadLine(20s).value_or("silent"), "locked");
    const Json refused = Json::parse(Transact(R"({"g":"role","b":"role_data","c":{"gold":9}})").body);
    EXPECT_EQ(refused["code"], Reply::kNotStoredCode);
    EXPECT_EQ(refused["message"], "Another program has the save " + file.Save().string() +
                                      " open, and holds it locked while it changes it. Close that program, such as a "
                                      "tool that edits databases.");
  }
  EXPECT_EQ(Gold(), 4);
  SetGold(10);
  EXPECT_EQ(Gold(), 10);
}

// The real disk, whose first question, asked as the start checks the save's folder, also sets going on a thread of its
// own what a second program does first: it tries to take the folder, which the lock refuses to another open of the
// folder as it does to another process, over and over, as fast as it can, until it is told to stop. The backend's
// seam for the disk starts it at that moment, while the folder is held; nothing widens a moment without it, which
// such a program meets however short it is.
class DiskWithASecondProgram : public Disk {
 public:
  explicit DiskWithASecondProgram(fs::path folder) : _folder(std::move(folder)) {}
  ~DiskWithASecondProgram() override { Stop(); }

  int TryNewFile(const fs::path& folder) const override {
    if (!_second.joinable()) _second = std::thread([this] { TryToTakeTheFolder(); });
    return Disk::TryNewFile(folder);
  }

  // Whether it ever had the folder.
  bool Stop() const {
    _isStopped = true;
    if (_second.joinable()) _second.join();
    return _hadIt;
  }

 private:
  void TryToTakeTheFolder() const {
    while (!_isStopped) {
      if (engine::FolderLock::Take(_folder)) _hadIt = true;
    }
  }

  fs::path _folder;
  mutable std::thread _second;
  mutable std::atomic<bool> _isStopped = false;
  mutable std::atomic<bool> _hadIt = false;
};

// From the start that finds the save damaged, through the box that asks the player what takes its place and the
// putting of it there, to the backend's opening of that: one moment without the folder held, and another program may
// open the damaged file, the copy or the save put in place, and the game is then told that the save is open elsewhere.
TEST_F(SavedGame, NoOtherProgramTakesTheFolderFromTheDamagesFindingToTheOpeningOfWhatThePlayerChose) {
  Start();
  server.reset();
  const fs::path copy = file.Copies().front();
  const std::string copyBytes = Bytes(copy);
  WriteRandomBytesInTheMiddle();
  const std::string damagedBytes = Bytes(file.Save());

  const std::string words = "Fernhollow cannot open your save: the folder " + settings.dataDir.string() +
                            " is already open in backend_tests (process " + std::to_string(getpid()) + ").";
  const auto second = std::make_shared<DiskWithASecondProgram>(settings.dataDir);
  int asked = 0;
  settings.disk = second;
  settings.replaceSave = [&](const SaveToReplace& damage) -> std::optional<Replacement> {
    ++asked;
    EXPECT_TRUE(damage.Copy() && damage.Copy()->file == copy);
    // A second program started while the box waits is refused: the folder is held for as long as the player takes.
    const support::Child::Ending second = SecondBackendProgram();
    EXPECT_EQ(second.code, 1);
    EXPECT_THAT(second.output, HasSubstr("fernhollow-backend: " + words));
    return Replacement::Copy;
  };
  try {
    Start();
  } catch (const std::exception& failure) {
    ADD_FAILURE() << "the start failed: " << failure.what();
  }
  EXPECT_FALSE(second->Stop()) << "another program had the folder";
  EXPECT_EQ(asked, 1);

  EXPECT_EQ(Bytes(settings.dataDir / "backend.damaged-1.sqlite"), damagedBytes);
  EXPECT_EQ(Bytes(copy), copyBytes);
  ASSERT_TRUE(server);
  LogIn("anna");
  EXPECT_EQ(Gold(), 4);
}

}  // namespace
}  // namespace backend
