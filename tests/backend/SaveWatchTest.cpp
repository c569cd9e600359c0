// The save's file changed by another program while the backend has it open: removed, replaced or cut short, as `rm`,
// `mv` and `truncate` do it.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <stdio.h>

#include <linux/fs.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <ostream>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "backend/Database.h"
#include "backend/Exchange.h"
#include "backend/SaveFile.h"
#include "backend/SaveFolder.h"
#include "backend/SaveWatch.h"
#include "backend/WriteSeam.h"
#include "engine/base/FolderLock.h"
#include "tests/backend/BackendFixture.h"
#include "tests/backend/RacingDisk.h"
#include "tests/support/common/AnotherUser.h"
#include "tests/support/common/Child.h"
#include "tests/support/common/SmallDisk.h"

namespace backend {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

class SaveInPlay : public BackendFixture {
 protected:
  SaveInPlay() {
    LogIn("anna");
    Transact(R"({"g":"story","b":"chapter","c":{"line":"by the mill"}})");
    EXPECT_TRUE(Stored(SetGold(1)));
  }

  Json SetGold(int gold) {
    return Json::parse(Transact(R"({"g":"role","b":"role_data","c":{"gold":)" + std::to_string(gold) + "}}").body);
  }
  static bool Stored(const Json& reply) { return reply["success"] == true; }
  static std::string Notice(const Json& reply) { return reply.value("saveNotice", ""); }

  std::string Bytes(const fs::path& path) const { return engine::Files::Read(path).value_or("none"); }

  // `race` at every move into the save's place or away from it, passing over `passOver` moves before each, until the
  // disk races no more: every write-back meets it, the watch's own looks too.
  static void RaceAtEveryMove(RacingDisk& disk, const std::function<void()>& race, int passOver) {
    disk.RaceOnce(
        Disk::WriteBackMoment::Moving,
        [&disk, race, passOver](const fs::path&) {
          race();
          RaceAtEveryMove(disk, race, passOver);
        },
        passOver);
  }

  // Plays the save again on a disk that races its write-back where the test asks it to.
  std::shared_ptr<RacingDisk> PlayOnARacingDisk() {
    const auto disk = std::make_shared<RacingDisk>();
    settings.disk = disk;
    Start();
    LogIn("anna");
    return disk;
  }

  // Plays a save on a small disk of the test's own, of `size` ("4m"); false where none can be mounted.
  bool PlayOnASmallDisk(support::SmallDisk& disk, const std::string& size) {
    if (!disk.Mount(folder.Path() + "/small-disk", size)) return false;
    settings.dataDir = disk.Path() + "/data";
    file = SaveFile(settings.dataDir);
    Start();
    LogIn("anna");
    Transact(R"({"g":"story","b":"chapter","c":{"line":"by the mill"}})");
    return true;
  }

  // As `mv` puts a file in its place. What was put there, known before the backend could see it.
  std::optional<FileIdentity> MoveIntoPlace(const std::string& bytes) {
    const fs::path made = settings.dataDir / "made-elsewhere";
    engine::Files::Write(made, bytes);
    const std::optional<FileIdentity> moved = FileIdentity::Of(made);
    fs::rename(made, file.Save());
    return moved;
  }

  // A folder in the save's place in one step, as the two names of a rename swapped: a save removed first and a folder
  // made after could be written back in between.
  std::optional<FileIdentity> PutAFolderInPlace() {
    const fs::path made = settings.dataDir / "made-elsewhere";
    fs::create_directory(made);
    const std::optional<FileIdentity> moved = FileIdentity::Of(made);
    if (renameat2(AT_FDCWD, made.c_str(), AT_FDCWD, file.Save().c_str(), RENAME_EXCHANGE) != 0) {
      ADD_FAILURE() << "cannot swap a folder into the save's place: " << std::strerror(errno);
    }
    fs::remove(made);
    return moved;
  }

  // The backend looks every second, also while no request comes, and a loaded machine may keep it waiting much longer:
  // the bound is only for a backend that never writes the save back.
  bool WaitForANewFile(const std::optional<FileIdentity>& putThere) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < end) {
      const std::optional<FileIdentity> now = FileIdentity::Of(file.Save());
      if (now && (!putThere || now->inode != putThere->inode)) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  // The backend looks every second, also while no request comes; the bound is only for one that never sees it.
  static bool WaitFor(const std::function<bool()>& seen) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!seen()) {
      if (std::chrono::steady_clock::now() > end) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  }

  // Of the files that a save written back let go: its log is kept for what it held, and the log's index, which holds
  // nothing of the save's own, is not.
  void ExpectEveryLogKeptWithoutItsIndex(int logsKept) const {
    for (int n = 1; n <= logsKept; ++n) {
      const std::string kept = (settings.dataDir / fmt::format("backend.log-without-save-{}.sqlite", n)).string();
      EXPECT_TRUE(fs::exists(kept + "-wal")) << kept;
      EXPECT_FALSE(fs::exists(kept + "-shm")) << kept;
    }
  }

  // What the next start finds: the save that was played, not a new one.
  void ExpectTheNextStartPlaysOnWithGold(int gold) {
    server.reset();
    ASSERT_NO_THROW(Start());
    LogIn("anna");
    const Json save = Json::parse(SaveText());
    EXPECT_EQ(save["role"]["role_data"]["gold"], gold);
    EXPECT_EQ(save["story"]["chapter"]["line"], "by the mill");
  }

  // The save removed on a disk that has no room for it: every change is refused in `words` and nothing takes the
  // save's name until `makeRoom` has made room; the next change then writes the save back, told once, and the next
  // start plays on in it.
  void ExpectRemovedRefusedUntil(const std::function<void()>& makeRoom, const testing::Matcher<std::string>& words) {
    fs::remove(file.Save());
    const Json refused = SetGold(5);
    EXPECT_EQ(refused["code"], Reply::kNotStoredCode);
    EXPECT_THAT(refused["message"].get<std::string>(), words);
    EXPECT_FALSE(fs::exists(file.Save()));

    makeRoom();
    const Json reply = SetGold(6);
    EXPECT_TRUE(Stored(reply));
    EXPECT_THAT(Notice(reply), HasSubstr("Another program removed the save, "));
    ExpectTheNextStartPlaysOnWithGold(6);
    server.reset();
  }

  SaveFile file{settings.dataDir};
};

TEST_F(SaveInPlay, RemovedOrReplacedIsWrittenBackWholeAndToldOnce) {
  const struct {
    const char* change;
    // What it put in the save's place, for the wait to tell the file written back from it.
    std::function<std::optional<FileIdentity>()> make;
    const char* words;
    const char* keptAs;  // Of what stood in the save's place, told after `keptWords`; nullptr when nothing is kept.
    const char* keptWords;
    std::string keptBytes;
  } cases[] = {
      {"removed",
       [&] {
         fs::remove(file.Save());
         return std::optional<FileIdentity>();
       },
       "Another program removed the save, ", nullptr, "", ""},
      {"an empty file moved into its place", [&] { return MoveIntoPlace(""); },
       "Another program put an empty file in the place of the save, ", "backend.replaced-1.sqlite",
       "That file is kept, as ", ""},
      {"a text file moved into its place", [&] { return MoveIntoPlace("Dear diary,\n"); },
       "Another program put a file that is no save in the place of the save, ", "backend.replaced-2.sqlite",
       "That file is kept as it was, as ", "Dear diary,\n"},
      {"a folder put in its place", [&] { return PutAFolderInPlace(); },
       "Another program put a folder in the place of the save, ", "backend.replaced-3.sqlite",
       "That folder is kept as it was, as ", "a folder"},
  };
  int gold = 1;
  int logsKept = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    ASSERT_TRUE(WaitForANewFile(c.make()));

    const Json reply = SetGold(++gold);
    EXPECT_TRUE(Stored(reply));
    const std::string told = Notice(reply);
    EXPECT_THAT(told, AllOf(HasSubstr(c.words), HasSubstr(file.Save().string()),
                            HasSubstr("written again from what the game holds, with nothing lost")));
    if (c.keptAs) {
      const fs::path kept = settings.dataDir / c.keptAs;
      EXPECT_THAT(told, HasSubstr(c.keptWords + kept.string()));
      EXPECT_EQ(fs::is_directory(kept) ? "a folder" : Bytes(kept), c.keptBytes);
    }
    EXPECT_THAT(told, Not(HasSubstr("To play from"))) << "None of them holds a save to play from";
    EXPECT_EQ(Notice(SetGold(++gold)), "");
    EXPECT_FALSE(fs::exists(file.Save().string() + ".part"));
    ExpectEveryLogKeptWithoutItsIndex(++logsKept);
    const fs::path log = settings.dataDir / fmt::format("backend.log-without-save-{}.sqlite-wal", logsKept);
    EXPECT_THAT(told, HasSubstr("is kept too, as " + log.string())) << "Every file kept is named";
  }
  ExpectTheNextStartPlaysOnWithGold(gold);
}

// The look at what has the save's name and the move that puts the save written back there are two steps, and another
// program can come between them: put a file where the look found none, fill the empty file that it found, or put a
// file there once nothing stood in the way, just before the save is moved in. No real race can be timed to hit those
// moments, so the disk's seam does it there. Every file met is kept and told for what it is when the move met it.
TEST_F(SaveInPlay, AFilePutInItsPlaceWhileTheSaveIsWrittenBackIsKeptAndTold) {
  const std::shared_ptr<RacingDisk> disk = PlayOnARacingDisk();
  const struct {
    const char* race;
    std::function<void()> lookFinds;
    std::function<void()> meanwhile;
    // Of the moments at which a file is moved into the save's place or away from it, those that go by before it.
    int passOver;
  } cases[] = {
      {"a file put where the look found none", [&] { fs::remove(file.Save()); },
       [&] { MoveIntoPlace("Dear diary,\n"); }, 0},
      {"the empty file that the look found filled", [&] { MoveIntoPlace(""); },
       [&] { std::ofstream(file.Save(), std::ios::binary) << "Dear diary,\n"; }, 0},
      {"a file put just before the save is moved in", [&] { fs::remove(file.Save()); },
       [&] { MoveIntoPlace("Dear diary,\n"); }, 1},
  };
  int gold = 1;
  int replaced = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.race);
    disk->RaceOnce(
        Disk::WriteBackMoment::Moving, [&](const fs::path&) { c.meanwhile(); }, c.passOver);
    c.lookFinds();

    const Json reply = SetGold(++gold);
    EXPECT_TRUE(Stored(reply));
    const fs::path kept = settings.dataDir / fmt::format("backend.replaced-{}.sqlite", ++replaced);
    EXPECT_THAT(
        Notice(reply),
        AllOf(HasSubstr("Another program put a file that is no save in the place of the save, " + file.Save().string()),
              HasSubstr("That file is kept as it was, as " + kept.string()), HasSubstr("with nothing lost")));
    EXPECT_EQ(Bytes(kept), "Dear diary,\n");
  }
  ExpectTheNextStartPlaysOnWithGold(gold);
}

// A program that makes a file and writes it afterwards, as a copy of a large backup does, still has the file when it
// writes: the empty file found in the save's place is kept, never removed.
TEST_F(SaveInPlay, AnEmptyFileInItsPlaceIsKeptForTheProgramThatWritesItAfterwards) {
  const fs::path made = settings.dataDir / "made-elsewhere";
  const int descriptor = open(made.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  ASSERT_GE(descriptor, 0);
  fs::rename(made, file.Save());

  const Json reply = SetGold(2);
  EXPECT_TRUE(Stored(reply));
  const fs::path kept = settings.dataDir / "backend.replaced-1.sqlite";
  EXPECT_THAT(Notice(reply), AllOf(HasSubstr("Another program put an empty file in the place of the save, "),
                                   HasSubstr("That file is kept, as " + kept.string())));
  const std::string diary = "Dear diary,\n";
  EXPECT_EQ(write(descriptor, diary.data(), diary.size()), static_cast<ssize_t>(diary.size()));
  close(descriptor);
  EXPECT_EQ(Bytes(kept), diary);
  ExpectTheNextStartPlaysOnWithGold(2);
}

// The player has removed the first file kept and left the second: the third comes after the second, where it would
// have taken the first's free number and sorted before the one kept earlier.
TEST_F(SaveInPlay, WhatStoodInItsPlaceIsKeptAfterTheLastKeptBefore) {
  const fs::path second = settings.dataDir / "backend.replaced-2.sqlite";
  engine::Files::Write(second, "Kept before\n");
  ASSERT_TRUE(WaitForANewFile(MoveIntoPlace("Dear diary,\n")));

  const fs::path third = settings.dataDir / "backend.replaced-3.sqlite";
  EXPECT_THAT(Notice(SetGold(2)), HasSubstr("is kept as it was, as " + third.string()));
  EXPECT_EQ(Bytes(third), "Dear diary,\n");
  EXPECT_EQ(Bytes(second), "Kept before\n");
  EXPECT_FALSE(fs::exists(settings.dataDir / "backend.replaced-1.sqlite"));
}

// truncate(1) keeps the file and its name, so only its size tells. What the file lost is still in the backend's memory,
// which is written back; the cut file is kept as it was, as a damaged save is. One cut to nothing is told only once it
// has stayed empty, since `cp` leaves the file that it writes over empty for a moment.
TEST_F(SaveInPlay, CutShortInPlaceIsWrittenBackAndTheCutFileKeptAsItWas) {
  // The log is kept beside a cut file that it can be read into. A file of no bytes is none, and a program that emptied
  // it, as a stalled `cp` does, may fill it later, with which the log would be read mixed: that log is kept apart.
  const struct {
    const char* cut;
    std::function<std::uintmax_t(std::uintmax_t)> toBytes;
    bool isLogBeside;
  } cases[] = {
      {"to half", [](std::uintmax_t had) { return had / 2; }, true},
      {"by its last page", [](std::uintmax_t had) { return had - 4096; }, true},
      {"to nothing", [](std::uintmax_t) { return 0; }, false},
  };
  int gold = 1;
  int setAside = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cut);
    const std::uintmax_t had = fs::file_size(file.Save());
    const std::uintmax_t cutTo = c.toBytes(had);
    // Read before the cut, since the backend may write the save back as soon as it is cut.
    const std::string cutBytes = Bytes(file.Save()).substr(0, cutTo);
    fs::resize_file(file.Save(), cutTo);
    const fs::path kept = settings.dataDir / fmt::format("backend.damaged-{}.sqlite", ++setAside);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(kept); }));

    const Json reply = SetGold(++gold);
    EXPECT_TRUE(Stored(reply)) << reply.dump();
    EXPECT_THAT(Notice(reply), AllOf(HasSubstr("Another program cut the save, " + file.Save().string() + ", short"),
                                     HasSubstr(fmt::format("it had {} bytes and has {}", had, cutTo)),
                                     HasSubstr("The cut file is kept as it was, as " + kept.string()),
                                     HasSubstr("with nothing lost")));
    EXPECT_TRUE(Bytes(kept) == cutBytes);
    EXPECT_FALSE(fs::exists(kept.string() + "-shm"));
    EXPECT_EQ(fs::exists(kept.string() + "-wal"), c.isLogBeside);
    EXPECT_EQ(fs::exists(settings.dataDir / "backend.log-without-save-1.sqlite-wal"), !c.isLogBeside);
    const fs::path log =
        c.isLogBeside ? fs::path(kept.string() + "-wal") : settings.dataDir / "backend.log-without-save-1.sqlite-wal";
    EXPECT_THAT(Notice(reply), HasSubstr("as " + log.string())) << "Every file kept is named";
    EXPECT_EQ(Notice(SetGold(++gold)), "");
  }
  ExpectTheNextStartPlaysOnWithGold(gold);
}

// A save larger than what the database keeps in memory unasked, opened by a new start and then cut short: every page of
// it is still held, so it is written back whole, where the pages that the cut took could never be read again and
// nothing more could be saved.
TEST_F(SaveInPlay, ALargeSaveCutShortIsWrittenBackWhole) {
  const std::string diary(3 << 20, 'd');
  EXPECT_TRUE(Stored(Json::parse(Transact(R"({"g":"story","b":"diary","c":{"text":")" + diary + R"("}})").body)));
  server.reset();
  Start();
  LogIn("anna");

  const std::uintmax_t had = fs::file_size(file.Save());
  ASSERT_GT(had, 3u << 20);
  fs::resize_file(file.Save(), had / 4);
  const Json reply = SetGold(2);
  EXPECT_TRUE(Stored(reply)) << reply.dump().substr(0, 1000);
  EXPECT_THAT(Notice(reply), AllOf(HasSubstr("short"), HasSubstr("with nothing lost")));
  ExpectTheNextStartPlaysOnWithGold(2);
  EXPECT_EQ(Json::parse(SaveText())["story"]["diary"]["text"], diary);
}

// A long session writes the save into its log, which goes into the file itself only at a checkpoint now and then. What
// it wrote since outgrows a cache sized for the file alone and pushes out pages that only the file holds; cut short
// then, those pages are in memory or nowhere. The pages written after the first checkpoint are more than the log
// holds before the next, so the save grows past the cache that the start gave it while it is played, and the early
// ones go into the file and out of the log: a cache that did not grow with the save lets them go.
TEST_F(SaveInPlay, ALongSessionCutShortIsWrittenBackWhole) {
  const fs::file_time_type beforePlay = fs::last_write_time(file.Save());
  int gold = 1;
  while (fs::last_write_time(file.Save()) == beforePlay && gold < 1000) {
    const std::string notes(12 << 10, static_cast<char>('a' + gold % 26));
    const std::string unit =
        fmt::format(R"({{"g":"role","b":"role_data","c":{{"gold":{},"notes":"{}"}}}})", ++gold, notes);
    ASSERT_TRUE(Stored(Json::parse(Transact(unit).body)));
  }
  ASSERT_NE(fs::last_write_time(file.Save()), beforePlay) << "The log was never checkpointed into the save";

  constexpr int kPages = 80;
  const auto page = [](int i) { return std::string(64 << 10, static_cast<char>('a' + i % 26)); };
  for (int i = 0; i < kPages; ++i) {
    const std::string unit = fmt::format(R"({{"g":"diary","b":"page-{}","c":{{"text":"{}"}}}})", i, page(i));
    ASSERT_TRUE(Stored(Json::parse(Transact(unit).body)));
  }

  // Read before the cut, since the backend may write the save back as soon as it is cut.
  const std::string cutBytes = Bytes(file.Save()).substr(0, fs::file_size(file.Save()) / 4);
  fs::resize_file(file.Save(), cutBytes.size());
  const Json reply = SetGold(++gold);
  EXPECT_TRUE(Stored(reply)) << reply.dump();
  EXPECT_THAT(Notice(reply), AllOf(HasSubstr("short"), HasSubstr("with nothing lost")));
  EXPECT_TRUE(Bytes(settings.dataDir / "backend.damaged-1.sqlite") == cutBytes);

  ASSERT_NO_FATAL_FAILURE(ExpectTheNextStartPlaysOnWithGold(gold));
  const Json diary = Json::parse(SaveText())["diary"];
  ASSERT_EQ(diary.size(), kPages);
  for (int i = 0; i < kPages; ++i) EXPECT_TRUE(diary[fmt::format("page-{}", i)]["text"] == page(i)) << "page " << i;
}

// A save's log holds nothing just after a start has opened it, and again just after the backend wrote it back, until
// the next change. Cut then, it is written back as at any other moment, where the database took its size from the cut
// file: every request failed in the database's own words ("database disk image is malformed"), and the cut file stayed
// as the save. Only a log that holds something is kept beside the cut file.
TEST_F(SaveInPlay, CutShortWhileItsLogIsEmptyIsWrittenBackAsAtAnyOtherMoment) {
  const struct {
    const char* when;
    std::function<std::uintmax_t(std::uintmax_t)> toBytes;
  } cuts[] = {
      {"to half, just after a start", [](std::uintmax_t had) { return had / 2; }},
      {"to half, just after a write-back", [](std::uintmax_t had) { return had / 2; }},
      {"to nothing, just after a write-back", [](std::uintmax_t) { return 0; }},
  };
  server.reset();
  Start();
  const fs::path log = file.Save().string() + "-wal";
  int setAside = 0;
  for (const auto& cut : cuts) {
    SCOPED_TRACE(cut.when);
    ASSERT_EQ(fs::file_size(log), 0U);
    const std::string cutBytes = Bytes(file.Save()).substr(0, cut.toBytes(fs::file_size(file.Save())));
    fs::resize_file(file.Save(), cutBytes.size());
    const fs::path kept = settings.dataDir / fmt::format("backend.damaged-{}.sqlite", ++setAside);
    std::string told;
    ASSERT_TRUE(WaitFor([&] { return !(told += server->TakeSaveNotice()).empty(); }));
    EXPECT_THAT(
        told, AllOf(HasSubstr("Another program cut the save, " + file.Save().string() + ", short"),
                    HasSubstr("The cut file is kept as it was, as " + kept.string()), HasSubstr("with nothing lost")));
    EXPECT_TRUE(Bytes(kept) == cutBytes);
    EXPECT_FALSE(fs::exists(kept.string() + "-wal"));
  }

  LogIn("anna");
  const Json reply = SetGold(3);
  EXPECT_TRUE(Stored(reply)) << reply.dump();
  for (const fs::directory_entry& entry : fs::directory_iterator(settings.dataDir)) {
    const bool isCutToNothing = entry.path().filename() == fmt::format("backend.damaged-{}.sqlite", setAside);
    EXPECT_TRUE(!entry.is_regular_file() || entry.file_size() > 0 || entry.path() == log || isCutToNothing)
        << entry.path();
  }
  ASSERT_NO_FATAL_FAILURE(ExpectTheNextStartPlaysOnWithGold(3));
}

// Every page is held, so what the backend writes back of a save cut short reads back damaged only when the disk
// spoils it, which the disk's seam does here. Then nothing more is saved, the cut file and its log are kept as they
// were with nothing of the backend's written into them, and the next start sets them aside and offers the copy that
// the start before made. A backend that runs as a program of its own says to start that program again, since starting
// the game again would meet the same refusal.
TEST_F(SaveInPlay, ACutSaveThatReadsBackDamagedWhenWrittenBackIsKeptAsItWasForTheNextStart) {
  settings.startedAgain = "fernhollow-backend";
  const std::shared_ptr<RacingDisk> disk = PlayOnARacingDisk();
  ASSERT_TRUE(Stored(SetGold(2)));
  disk->RaceOnce(Disk::WriteBackMoment::Written, [](const fs::path& written) {
    std::fstream spoilt(written, std::ios::in | std::ios::out | std::ios::binary);
    spoilt.seekp(4096);
    spoilt << std::string(fs::file_size(written) - 4096, '\0');
  });
  const std::string cutBytes = Bytes(file.Save()).substr(0, fs::file_size(file.Save()) / 2);
  const fs::path log = file.Save().string() + "-wal";
  const std::string logBytes = Bytes(log);
  fs::resize_file(file.Save(), cutBytes.size());

  const Json refused = SetGold(3);
  EXPECT_EQ(refused["code"], Reply::kNotStoredCode);
  EXPECT_EQ(refused["untilRestart"], true) << "Nothing more can be saved until the backend starts again";
  EXPECT_THAT(refused["message"].get<std::string>(),
              AllOf(HasSubstr("Another program cut the save, " + file.Save().string() + ", short"),
                    HasSubstr("reads back damaged, so nothing more can be saved into it"),
                    HasSubstr("Quit, and start fernhollow-backend again: it offers to play on from the newest sound "
                              "copy")));
  EXPECT_EQ(server->TakeSaveRefusal(), (SaveRefusal{.words = refused["message"], .isUntilRestart = true}))
      << "The game in the backend's process is told the same, also while no change comes";
  EXPECT_FALSE(Stored(SetGold(4)));
  server.reset();
  EXPECT_FALSE(fs::exists(file.Save().string() + ".part"));
  EXPECT_TRUE(Bytes(file.Save()) == cutBytes);
  EXPECT_TRUE(Bytes(log) == logBytes);

  try {
    Start();
    ADD_FAILURE() << "The cut save was opened";
  } catch (const DamagedSave& damage) {
    EXPECT_TRUE(Bytes(damage.KeptAs()) == cutBytes);
    EXPECT_TRUE(Bytes(damage.KeptAs().string() + "-wal") == logBytes);
    EXPECT_TRUE(damage.Copy().has_value());
  }
}

// With its folder gone there is nowhere to write it, so every change is refused as on a full disk, with the words
// that say what to do, and kept by the game; once the folder is there again, nothing was lost.
TEST_F(SaveInPlay, RemovedWithItsFolderWaitsUntilTheFolderIsThereAgain) {
  fs::remove_all(settings.dataDir);

  const Json refused = SetGold(5);
  EXPECT_FALSE(Stored(refused));
  EXPECT_EQ(refused["code"], Reply::kNotStoredCode);
  EXPECT_FALSE(refused.contains("untilRestart")) << "The game is to send it again once the folder is back";
  EXPECT_THAT(refused["message"].get<std::string>(),
              AllOf(HasSubstr("Another program removed the save, " + file.Save().string()),
                    HasSubstr("the folder that held it, " + settings.dataDir.string() + ", is gone too"),
                    HasSubstr("mkdir -p " + settings.dataDir.string()), Not(HasSubstr("unable to open"))));
  EXPECT_FALSE(fs::exists(settings.dataDir));
  // The heartbeat only asks, and is answered: the game is not told that it lost the server.
  EXPECT_EQ(Call("IsOnline")["success"], true);

  fs::create_directories(settings.dataDir);
  ASSERT_TRUE(WaitForANewFile(std::nullopt));
  const Json reply = SetGold(6);
  EXPECT_TRUE(Stored(reply));
  EXPECT_THAT(Notice(reply), HasSubstr("Another program removed the save, "));
  EXPECT_FALSE(engine::FolderLock::Take(settings.dataDir)) << "The folder made again is held as the first was";
  ExpectTheNextStartPlaysOnWithGold(6);
}

// The words name what holds what was played meanwhile and writes the save back: the game, which runs its own backend,
// or the backend's own program, which a game plays with from a process of its own and which the player is to keep
// running.
TEST_F(SaveInPlay, RemovedWithItsFolderIsToldAsHeldByTheProgramThatHoldsIt) {
  const struct {
    const char* startedAgain;
    const char* holds;
    const char* other;
  } cases[] = {
      {"the game", "is gone too. The game holds everything that was saved. Make that folder again",
       "fernhollow-backend"},
      {"fernhollow-backend",
       "is gone too. fernhollow-backend holds everything that was saved: keep it running. Make that folder again",
       "The game holds"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.startedAgain);
    settings.startedAgain = c.startedAgain;
    Start();
    LogIn("anna");
    fs::remove_all(settings.dataDir);

    const std::string told = SetGold(5)["message"];
    EXPECT_THAT(told,
                AllOf(HasSubstr(c.holds), HasSubstr(std::string("and ") + c.startedAgain + " writes the save into it"),
                      Not(HasSubstr(c.other))));
    fs::create_directories(settings.dataDir);
    ASSERT_TRUE(WaitForANewFile(std::nullopt));
    const Json reply = SetGold(6);
    EXPECT_TRUE(Stored(reply));
    EXPECT_THAT(Notice(reply), HasSubstr(std::string("written again from what ") + c.startedAgain + " holds"));
  }
}

// The same while no request comes: the watch tells the refusal as soon as it sees it, in the words that the next change
// is then refused with, once, and tells when changes are kept again.
TEST_F(SaveInPlay, RemovedWithItsFolderIsToldAtOnceInTheWordsThatTheNextChangeIsRefusedWith) {
  EXPECT_FALSE(server->TakeSaveRefusal()) << "Nothing is refused while the save is in place";
  const auto refusal = [&] {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    std::optional<SaveRefusal> taken;
    while (!(taken = server->TakeSaveRefusal()) && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return taken;
  };
  fs::remove_all(settings.dataDir);

  const std::optional<SaveRefusal> told = refusal();
  ASSERT_TRUE(told) << "Never told";
  EXPECT_FALSE(told->isUntilRestart) << "The folder may be made again";
  EXPECT_THAT(told->words, AllOf(HasSubstr("Another program removed the save, " + file.Save().string()),
                                 HasSubstr("mkdir -p " + settings.dataDir.string())));
  const Json refused = SetGold(5);
  EXPECT_EQ(refused["code"], Reply::kNotStoredCode);
  EXPECT_EQ(refused["message"], told->words);
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  EXPECT_FALSE(server->TakeSaveRefusal()) << "The watch's later looks find the same, and tell nothing more";

  fs::create_directories(settings.dataDir);
  EXPECT_EQ(refusal(), SaveRefusal{.keptAgain = 1}) << "Changes are kept again";
  EXPECT_TRUE(Stored(SetGold(6)));
  ExpectTheNextStartPlaysOnWithGold(6);
}

// Another program, such as a second backend, that takes the folder made again before the save is written into it
// would open the same save: it is written only once that program has let the folder go.
TEST_F(SaveInPlay, RemovedWithItsFolderIsNotWrittenIntoAFolderThatAnotherProgramTook) {
  fs::remove_all(settings.dataDir);
  const fs::path madeAside = settings.dataDir.string() + ".new";
  fs::create_directories(madeAside);
  std::optional<engine::FolderLock> other = engine::FolderLock::Take(madeAside);
  ASSERT_TRUE(other);
  fs::rename(madeAside, settings.dataDir);

  const Json refused = SetGold(5);
  EXPECT_EQ(refused["code"], Reply::kNotStoredCode);
  EXPECT_THAT(
      refused["message"].get<std::string>(),
      AllOf(HasSubstr("Another program removed the save, " + file.Save().string()),
            HasSubstr("took the folder that held it, " + settings.dataDir.string()), HasSubstr("Close that program")));
  EXPECT_FALSE(fs::exists(file.Save()));

  other.reset();
  ASSERT_TRUE(WaitForANewFile(std::nullopt));
  const Json reply = SetGold(6);
  EXPECT_TRUE(Stored(reply));
  EXPECT_THAT(Notice(reply), HasSubstr("Another program removed the save, "));
  EXPECT_FALSE(engine::FolderLock::Take(settings.dataDir));
  ExpectTheNextStartPlaysOnWithGold(6);
}

// `rm -r` of the folder that races a write-back may take the file written back with it just after it was moved into
// the save's place, before the backend opens it: the disk's seam removes the folder at that moment, which no real race
// can be timed to hit. The backend plays on in what it held, waits for the folder as when it was gone before, and
// loses nothing that it confirmed.
TEST_F(SaveInPlay, RemovedWithItsFolderJustAsItIsWrittenBackWaitsUntilTheFolderIsThereAgain) {
  const std::shared_ptr<RacingDisk> disk = PlayOnARacingDisk();
  Transact(R"({"g":"story","b":"chapter","c":{"line":"by the mill"}})");
  EXPECT_TRUE(Stored(SetGold(2)));
  disk->RaceOnce(Disk::WriteBackMoment::InPlace, [&](const fs::path&) { fs::remove_all(settings.dataDir); });
  fs::remove(file.Save());

  for (const int gold : {5, 6}) {
    const Json refused = SetGold(gold);
    EXPECT_EQ(refused["code"], Reply::kNotStoredCode);
    EXPECT_THAT(refused["message"].get<std::string>(),
                AllOf(HasSubstr("Another program removed the save, " + file.Save().string()),
                      HasSubstr("the folder that held it, " + settings.dataDir.string() + ", is gone too")));
  }
  EXPECT_EQ(Call("IsOnline")["success"], true);

  fs::create_directories(settings.dataDir);
  ASSERT_TRUE(WaitForANewFile(std::nullopt));
  EXPECT_TRUE(Stored(SetGold(7)));
  ExpectTheNextStartPlaysOnWithGold(7);
}

// The backend holds the removed file open, so its room stays taken, and a full disk has none for the file written back.
TEST_F(SaveInPlay, RemovedOnAFullDiskWaitsUntilThereIsRoom) {
  support::SmallDisk disk;
  if (!PlayOnASmallDisk(disk, "4m")) {
    GTEST_SKIP() << "No small file system can be mounted here: " << std::strerror(errno);
  }
  disk.Fill();
  ExpectRemovedRefusedUntil(
      [&] { disk.MakeRoom(); },
      AllOf(HasSubstr("Another program removed the save, " + file.Save().string()),
            HasSubstr("there is no room for it on the disk that holds " + settings.dataDir.string()),
            HasSubstr("Free some space on that disk")));
}

// The disk turned read-only by the system after an error just as the save, its deleted log written into it, is opened
// again: a real disk, turned at the seam's moment, which no real race can be timed to hit. Such a disk may still tell
// its files as writable, and refuses only writes; the player is told at once that the disk can only be read, where it
// is mounted and what to do, as for a disk that turns read-only at any other moment, and nothing confirmed is lost.
TEST_F(SaveInPlay, OnADiskTurnedReadOnlyJustAsItIsOpenedAgainIsToldAsADiskThatCanOnlyBeRead) {
  support::LoopDisk disk;
  if (!disk.Mount(folder.Path() + "/turning", "ext4") || !disk.CanTurnReadOnly())
    GTEST_SKIP() << "No disk that turns read-only can be made here";
  settings.dataDir = disk.Path() + "/data";
  file = SaveFile(settings.dataDir);
  const std::shared_ptr<RacingDisk> racing = PlayOnARacingDisk();
  ASSERT_TRUE(Stored(SetGold(2)));
  racing->RaceOnce(Disk::WriteBackMoment::OpeningAgain, [&](const fs::path&) { disk.TurnReadOnly(); });
  fs::remove(file.Save().string() + "-wal");

  std::optional<SaveRefusal> refusal;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!(refusal = server->TakeSaveRefusal()) && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(refusal) << "Told at once, with no change made";
  const auto readOnly =
      AllOf(HasSubstr("lies on a disk that can only be read"),
            HasSubstr("make the disk mounted at " + disk.Path() + " writable again"), Not(HasSubstr("No such file")));
  EXPECT_THAT(refusal->words, readOnly);
  const Json refused = SetGold(3);
  EXPECT_EQ(refused["code"], Reply::kNotStoredCode);
  EXPECT_THAT(refused.value("message", ""), readOnly);

  server.reset();
  const fs::path copied = folder.Path() + "/copied";
  fs::copy(settings.dataDir, copied, fs::copy_options::recursive);
  settings.dataDir = copied;
  Start();
  LogIn("anna");
  EXPECT_EQ(Json::parse(SaveText())["role"]["role_data"]["gold"], 2);
}

// A change that the log has room for, as one that begins again from its first page after it was written in, but whose
// new pages the save has none for on a full disk: the save itself takes them once there is room, and nothing of that is
// told as another program's write.
TEST_F(SaveInPlay, GrowingOnAFullDiskIsNoWriteOverTheSave) {
  support::SmallDisk disk;
  if (!PlayOnASmallDisk(disk, "24m")) {
    GTEST_SKIP() << "No small file system can be mounted here: " << std::strerror(errno);
  }
  const fs::path log = file.Save().string() + "-wal";
  const auto page = [](int i, int kib) {
    return fmt::format(R"({{"g":"diary","b":"page-{}","c":{{"text":"{}"}}}})", i, std::string(kib << 10, 'a' + i));
  };
  // The log stops growing once it began again.
  int i = 0;
  for (std::uintmax_t had = 0, now = 0; i < 20; had = now) {
    ASSERT_TRUE(Stored(Json::parse(Transact(page(++i, 600)).body)));
    now = fs::file_size(log);
    if (now == had) break;
  }
  ASSERT_LT(i, 20) << "The log was never written in";
  disk.Fill();

  const Json reply = Json::parse(Transact(page(++i, 300)).body);
  EXPECT_EQ(Notice(reply), "") << reply.dump().substr(0, 2000);
  disk.MakeRoom();
  const Json after = SetGold(5);
  EXPECT_TRUE(Stored(after));
  EXPECT_EQ(Notice(after), "") << after.dump().substr(0, 2000);
  EXPECT_FALSE(fs::exists(settings.dataDir / "backend.replaced-1.sqlite"));
  if (Stored(reply)) {
    EXPECT_NE(Bytes(file.Save()).find(std::string(2000, static_cast<char>('a' + i))), std::string::npos)
        << "A log deleted now would take the change with it";
  }
  ExpectTheNextStartPlaysOnWithGold(5);
  server.reset();
}

// Another program that keeps the written-back save out of its place, as a tool that keeps a folder in step with another
// may: it puts a file there at every move, or removes the file written to take the place. No real program can be timed
// to those moments, so the backend's seam for the disk does it there. Each is told by what was done and what to do,
// everything met is kept, and the next look, once it has stopped, writes the save back.
TEST_F(SaveInPlay, AProgramThatKeepsTheSaveWrittenBackOutOfItsPlaceIsToldAndTheNextLookWritesItBack) {
  const std::shared_ptr<RacingDisk> disk = PlayOnARacingDisk();
  const fs::path written = file.Save().string() + ".part";
  const std::string removedWritten = "Another program removed the save, " + file.Save().string() +
                                     ", while the game was playing, and it cannot be written again: another program "
                                     "removed the file that the game wrote to take its place, " +
                                     written.string() + ", before it could be moved there.";
  const std::string putEachTime =
      ", while the game was playing, and it cannot be written again: another program puts "
      "a file in its place each time the game moves one away, 8 times now, and each is "
      "kept beside it in " +
      settings.dataDir.string() + ". Close that program, or keep it away from " + file.Save().filename().string() +
      ": the game writes the save again at its next look.";
  // The watch's own look may meet the removal first and give up; the change's look then finds the last file put there.
  const testing::Matcher<std::string> removedOrPutThere = AnyOf(
      HasSubstr("Another program removed the save, " + file.Save().string() + putEachTime),
      HasSubstr("Another program put another file in the place of the save, " + file.Save().string() + putEachTime));
  const struct {
    const char* race;
    std::function<void()> arm;
    testing::Matcher<std::string> words;
    int keptFiles;  // In each write-back that met it.
  } cases[] = {
      {"the file written removed just before it is moved in",
       [&] {
         RaceAtEveryMove(
             *disk, [&] { fs::remove(written); }, 1);
       },
       HasSubstr(removedWritten), 0},
      {"a file put in its place at every move",
       [&] {
         RaceAtEveryMove(
             *disk, [&] { MoveIntoPlace("Dear diary,\n"); }, 0);
       },
       removedOrPutThere, 8},
  };
  int gold = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.race);
    c.arm();
    fs::remove(file.Save());
    const Json refused = SetGold(++gold);
    EXPECT_EQ(refused["code"], Reply::kNotStoredCode);
    EXPECT_THAT(refused["message"].get<std::string>(), AllOf(c.words, Not(HasSubstr(" is gone: "))));
    disk->RaceOnce(Disk::WriteBackMoment::Moving, nullptr);
    int kept = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(settings.dataDir)) {
      if (entry.path().filename().string().starts_with("backend.replaced-")) ++kept;
    }
    // At least one write-back met it, and the watch's look may have met it too.
    EXPECT_EQ(kept % 8, 0);
    EXPECT_EQ(kept >= 8, c.keptFiles > 0) << kept;

    fs::remove(file.Save());
    const Json reply = SetGold(++gold);
    EXPECT_TRUE(Stored(reply));
  }
  ExpectTheNextStartPlaysOnWithGold(gold);
}

// A disk that has room in bytes but can make no more files, as a small file system's count of files runs out: the
// save removed cannot be written back, and is told so in the words of a disk without room, where SQLite's "unable to
// open database file" was told after the name of a file that the player never made; once files can be made, it is.
TEST_F(SaveInPlay, RemovedOnADiskThatCanMakeNoMoreFilesWaitsUntilItCan) {
  support::SmallDisk disk;
  if (!PlayOnASmallDisk(disk, "8m,nr_inodes=64")) {
    GTEST_SKIP() << "No small file system can be mounted here: " << std::strerror(errno);
  }
  const fs::path files = disk.Path() + "/files";
  fs::create_directory(files);
  for (int n = 0; engine::Files::Write(files / std::to_string(n), ""); ++n) {
  }
  // The backend holds the removed file open, so it keeps its place among the files.
  ExpectRemovedRefusedUntil(
      [&] { fs::remove_all(files); },
      testing::Eq("Another program removed the save, " + file.Save().string() +
                  ", while the game was playing, and it cannot be written again: there is no "
                  "room left on the disk that holds the save, " +
                  file.Save().string() + ". Free some space on that disk. The game holds everything that was saved."));
}

// The game closed while a save cut short in place cannot be written back for want of room: what the log holds is the
// backend's, so it stays beside the cut file as it was and goes into no file, and the next start sets both aside.
TEST_F(SaveInPlay, CutShortOnAFullDiskAndClosedFirstIsKeptAsItWasWithItsLog) {
  support::SmallDisk disk;
  if (!PlayOnASmallDisk(disk, "4m")) {
    GTEST_SKIP() << "No small file system can be mounted here: " << std::strerror(errno);
  }
  ASSERT_TRUE(Stored(SetGold(2)));
  const fs::path log = file.Save().string() + "-wal";
  const std::string logBytes = Bytes(log);
  ASSERT_GT(logBytes.size(), 0U) << "The change is in the log alone";
  disk.Fill();
  const std::string cutBytes = Bytes(file.Save()).substr(0, fs::file_size(file.Save()) / 2);
  fs::resize_file(file.Save(), cutBytes.size());
  const Json refused = SetGold(3);
  EXPECT_EQ(refused["code"], Reply::kNotStoredCode);
  EXPECT_THAT(refused["message"].get<std::string>(),
              AllOf(HasSubstr("Another program cut the save, " + file.Save().string() + ", short"),
                    HasSubstr("there is no room for it on the disk")));

  server.reset();
  EXPECT_TRUE(Bytes(file.Save()) == cutBytes);
  EXPECT_TRUE(Bytes(log) == logBytes);
  disk.MakeRoom();
  EXPECT_THROW(Start(), DamagedSave) << "The next start plays neither without the player's word";
  EXPECT_TRUE(Bytes(settings.dataDir / "backend.damaged-1.sqlite") == cutBytes);
}

// What a kill -9 leaves of the backend's files is what they hold under their names, since the system keeps what was
// written to them: the save, its log and the log's index, copied as they are. The next start is made on that copy, and
// the test plays on there.
class SaveKilledInPlay : public SaveInPlay {
 protected:
  void KillAndStartAgain() { StartAgainIn(LeftByAKill()); }

  // What a kill now would leave of the save, its log and their index: a copy of each.
  fs::path LeftByAKill() {
    const fs::path left = folder.Path() + "/after-kill-" + std::to_string(++_kills);
    fs::create_directories(left);
    for (const char* suffix : {"", "-wal", "-shm"}) {
      const fs::path named = file.Save().string() + suffix;
      if (fs::exists(named)) fs::copy_file(named, left / named.filename());
    }
    return left;
  }

  void StartAgainIn(const fs::path& left) {
    server.reset();
    settings.dataDir = left;
    file = SaveFile(left);
    ASSERT_NO_THROW(Start());
    LogIn("anna");
  }

  int GoldOnDisk() { return Json::parse(SaveText())["role"]["role_data"]["gold"]; }

  // The copy that a start makes, of a save with gold 1, which then has gold 2.
  std::string CopyOlderThanTheSave() {
    server.reset();
    Start();
    LogIn("anna");
    const std::string copy = Bytes(settings.dataDir / "backend.copy-1.sqlite");
    EXPECT_TRUE(Stored(SetGold(2)));
    return copy;
  }

  // As `cp` writes over a file that is there: the same file, its bytes replaced from the first.
  void WriteInPlace(const std::string& bytes) {
    const std::optional<FileIdentity> before = FileIdentity::Of(file.Save());
    std::ofstream(file.Save(), std::ios::binary | std::ios::trunc) << bytes;
    ASSERT_EQ(FileIdentity::Of(file.Save())->inode, before->inode);
  }

  // As `dd conv=notrunc` writes over a file: its bytes from `at` on, and no fewer of them at any moment.
  void WriteOver(const std::string& bytes, std::streamoff at = 0) {
    std::fstream over(file.Save(), std::ios::binary | std::ios::in | std::ios::out);
    over.seekp(at);
    over << bytes;
  }

  // The copy that the last start made of the save, the one numbered highest.
  fs::path LastCopy() const {
    fs::path last;
    for (int n = 1; n < 100; ++n) {
      const fs::path copy = settings.dataDir / fmt::format("backend.copy-{}.sqlite", n);
      if (fs::exists(copy)) last = copy;
    }
    return last;
  }

 private:
  int _kills = 0;
};

// A player restoring a copy with `cp` while the game plays writes it into the file that the backend has open. What
// the backend holds is written back whole under the save's name, and what was written there is kept byte for byte,
// whatever its size: nothing of the two is mixed, in play or at the start after a kill.
TEST_F(SaveKilledInPlay, WrittenInPlaceIsKeptAndTheSaveWrittenBackWhole) {
  server.reset();
  Start();
  LogIn("anna");
  const fs::path copy = settings.dataDir / "backend.copy-1.sqlite";
  ASSERT_TRUE(fs::exists(copy));
  const std::string copyBytes = Bytes(copy);
  int gold = 1;
  const struct {
    const char* written;
    std::function<std::string()> bytes;
  } cases[] = {
      {"a copy of as many bytes", [&] { return copyBytes; }},
      {"a larger file", [&] { return copyBytes + std::string(8192, '\0'); }},
      {"a copy older than what was played since, so smaller",
       [&] {
         // Enough for the log to be written into the save, which grows past the copy.
         Transact(R"({"g":"story","b":"diary","c":{"text":")" + std::string(5 << 20, 'd') + R"("}})");
         EXPECT_GT(fs::file_size(file.Save()), copyBytes.size());
         return copyBytes;
       }},
  };
  int kept = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_TRUE(Stored(SetGold(++gold)));
    const std::string written = c.bytes();
    WriteInPlace(written);
    const fs::path keptAs = settings.dataDir / fmt::format("backend.replaced-{}.sqlite", ++kept);
    ASSERT_TRUE(WaitFor([&] { return fs::exists(keptAs); }));

    const Json reply = SetGold(++gold);
    EXPECT_TRUE(Stored(reply));
    EXPECT_THAT(Notice(reply),
                AllOf(HasSubstr("Another program wrote another file over the save, " + file.Save().string()),
                      HasSubstr("is kept as it was, as " + keptAs.string()), HasSubstr("with nothing lost"),
                      HasSubstr("close the game first")));
    EXPECT_TRUE(Bytes(keptAs) == written);
    EXPECT_EQ(Notice(SetGold(++gold)), "");

    KillAndStartAgain();
    EXPECT_EQ(GoldOnDisk(), gold);
    kept = 0;
  }
  EXPECT_EQ(Json::parse(SaveText())["story"]["chapter"]["line"], "by the mill");
}

// A player who puts a copy back twice in a row, with nothing played between: the log of the save written back after
// the first holds nothing yet, so nothing of it is kept beside the second, while the log of what was played before the
// first is kept with what it held.
TEST_F(SaveKilledInPlay, WrittenInPlaceTwiceInARowKeepsOnlyALogThatHoldsSomething) {
  const std::string older = CopyOlderThanTheSave();
  for (int kept = 1; kept <= 2; ++kept) {
    WriteInPlace(older);
    std::string notice;
    ASSERT_TRUE(WaitFor([&] { return !(notice += server->TakeSaveNotice()).empty(); }));
    const fs::path keptAs = settings.dataDir / fmt::format("backend.replaced-{}.sqlite", kept);
    EXPECT_THAT(notice, AllOf(HasSubstr("Another program wrote another file over the save"),
                              HasSubstr("as it was, as " + keptAs.string())));
    EXPECT_TRUE(Bytes(keptAs) == older);
  }

  EXPECT_TRUE(Stored(SetGold(3)));
  const fs::path firstLog = settings.dataDir / "backend.log-without-save-1.sqlite-wal";
  ASSERT_TRUE(fs::exists(firstLog));
  EXPECT_GT(fs::file_size(firstLog), 0U);
  for (const fs::directory_entry& entry : fs::directory_iterator(settings.dataDir)) {
    EXPECT_TRUE(!entry.is_regular_file() || entry.file_size() > 0) << entry.path();
  }
  EXPECT_FALSE(fs::exists(settings.dataDir / "backend.log-without-save-2.sqlite-wal"));
  KillAndStartAgain();
  EXPECT_EQ(GoldOnDisk(), 3);
}

// Bytes written into the save written back just as it is put in the save's place, before the game has opened it, or
// while the game reads it, as a second copy put back right after the first may land: the game knows the bytes that it
// wrote, and tells these as another program's, where it took them for its own and played on in them, and tells them
// for what they are: a few bytes changed, as `dd` changes them, or another file written over it whole by `cp`, where
// both were told as bytes changed inside. It plays on in what it held before, so nothing of that file is read into
// what the game holds.
TEST_F(SaveKilledInPlay, WrittenInPlaceJustAsTheSaveWrittenBackIsPutInPlaceIsTold) {
  const fs::path copy = folder.Path() + "/copy.sqlite";
  const struct {
    const char* done;
    std::function<void()> doIt;
    const char* told;
  } changes[] = {
      {"four bytes written into one page", [&] { WriteOver("xxxx", 4096 + 2000); },
       "Bytes inside the save written again were then changed too"},
      {"a copy put back with cp",
       [&] {
         const support::Child::Ending cp =
             support::Child::Start({"/bin/cp", copy.string(), file.Save().string()}).WaitFor(std::chrono::seconds(30));
         EXPECT_EQ(cp.code.value_or(-1), 0) << cp.output;
       },
       "Another file was then written over the save written again"},
  };
  for (const auto& change : changes) {
    for (const auto moment : {Disk::WriteBackMoment::InPlace, Disk::WriteBackMoment::Read}) {
      SCOPED_TRACE(
          fmt::format("{}, {}", change.done,
                      moment == Disk::WriteBackMoment::InPlace ? "before it is opened" : "once it has been read"));
      const std::shared_ptr<RacingDisk> disk = PlayOnARacingDisk();
      fs::copy_file(LastCopy(), copy, fs::copy_options::overwrite_existing);
      EXPECT_TRUE(Stored(SetGold(2)));
      std::string changed;
      disk->RaceOnce(moment, [&](const fs::path& save) {
        change.doIt();
        changed = Bytes(save);
      });
      fs::remove(file.Save());
      std::string notice = Notice(SetGold(3));

      const fs::path keptAs = settings.dataDir / "backend.replaced-1.sqlite";
      ASSERT_TRUE(WaitFor([&] { return fs::exists(keptAs); }));
      notice += Notice(SetGold(4));
      EXPECT_THAT(notice, AllOf(HasSubstr("Another program removed the save"),
                                HasSubstr(std::string(change.told) +
                                          ", before the game could open it, and that file is kept as it was, as " +
                                          keptAs.string())));
      EXPECT_FALSE(fs::exists(settings.dataDir / "backend.replaced-2.sqlite"));
      EXPECT_TRUE(Bytes(keptAs) == changed);
      KillAndStartAgain();
      EXPECT_EQ(GoldOnDisk(), 4);
    }
  }
}

// A `truncate` that lands on the save written back just as it is put in the save's place, before the game has opened
// it, as one that another program runs again and again does: the disk's seam cuts it at that moment, which no real
// race can be timed to hit. The cut file is told as a cut, kept as it was, and the save written again, where the game
// opened the cut file, refused every change in the database's own words and then told it as another file put there.
TEST_F(SaveKilledInPlay, CutJustAsTheSaveWrittenBackIsPutInPlaceIsToldAsACut) {
  const std::shared_ptr<RacingDisk> disk = PlayOnARacingDisk();
  EXPECT_TRUE(Stored(SetGold(2)));
  const std::uintmax_t cutTo = 4096;
  std::string cutBack;
  disk->RaceOnce(Disk::WriteBackMoment::InPlace, [&](const fs::path& save) {
    fs::resize_file(save, cutTo);
    cutBack = Bytes(save);
  });
  fs::resize_file(file.Save(), cutTo);
  const std::string cut = Bytes(file.Save());

  std::string notice;
  for (int gold = 3; gold <= 5; ++gold) {
    const Json reply = SetGold(gold);
    EXPECT_TRUE(Stored(reply)) << reply.dump();
    notice += Notice(reply);
  }
  const fs::path first = settings.dataDir / "backend.damaged-1.sqlite";
  const fs::path second = settings.dataDir / "backend.damaged-2.sqlite";
  EXPECT_THAT(notice,
              AllOf(HasSubstr("Another program cut the save, " + file.Save().string() + ", short"),
                    HasSubstr("The cut file is kept as it was, as " + first.string()),
                    HasSubstr("The save written again was then cut short too, to 4096 bytes, before the game "
                              "could open it, and that file is kept as it was, as " +
                              second.string()),
                    HasSubstr("with nothing lost"), Not(HasSubstr("database")), Not(HasSubstr("Another file"))));
  EXPECT_TRUE(Bytes(first) == cut);
  EXPECT_TRUE(Bytes(second) == cutBack);
  EXPECT_EQ(fs::file_size(second), cutTo);
  EXPECT_FALSE(fs::exists(settings.dataDir / "backend.replaced-1.sqlite"));
  KillAndStartAgain();
  EXPECT_EQ(GoldOnDisk(), 5);
}

// Bytes written into the save just after the backend wrote its deleted log into it, before it looked at the file
// again, as a `dd` may land then: the disk's seam writes them at that moment, which no real race can be timed to hit.
// The backend follows its own writes in the bytes that it knows of the file, so the next look tells these as another
// program's, where it took the file's bytes as it found them for its own and never told them.
TEST_F(SaveKilledInPlay, ChangedInsideJustAfterItsLogIsWrittenInIsTold) {
  const std::shared_ptr<RacingDisk> disk = PlayOnARacingDisk();
  EXPECT_TRUE(Stored(SetGold(2)));
  std::string changed;
  disk->RaceOnce(Disk::WriteBackMoment::OpeningAgain, [&](const fs::path& save) {
    WriteOver("xxxx", 4096 + 2000);
    changed = Bytes(save);
  });
  fs::remove(file.Save().string() + "-wal");

  const fs::path keptAs = settings.dataDir / "backend.replaced-1.sqlite";
  std::string notice = Notice(SetGold(3));
  ASSERT_TRUE(WaitFor([&] { return fs::exists(keptAs); }));
  notice += Notice(SetGold(4));
  EXPECT_THAT(notice, AllOf(HasSubstr("Another program deleted " + file.Save().string() + "-wal"),
                            HasSubstr("Another program changed bytes inside the save, " + file.Save().string()),
                            HasSubstr("kept as it was, as " + keptAs.string())));
  EXPECT_TRUE(Bytes(keptAs) == changed);
  KillAndStartAgain();
  EXPECT_EQ(GoldOnDisk(), 4);
}

// Bytes written into the save after a start checked it and before the backend opened it, as a `dd` may land then: the
// disk's seam writes them as the start's copy is read back, which no real race can be timed to hit. The save is then
// checked again as it is, and its damage found and told as a start tells it, where the backend took those bytes for
// the ones that it had checked: a whole page spoilt ended the start in the database's own words, and a value changed
// inside a row, whose pages still read as whole, was played on and sent to the game as it was.
TEST_F(SaveKilledInPlay, WrittenIntoJustAfterAStartCheckedItIsCheckedAgain) {
  class WritingAsTheCopyIsRead : public RacingDisk {
   public:
    WritingAsTheCopyIsRead(fs::path save, std::function<void(const fs::path&)> write)
        : _save(std::move(save)), _write(std::move(write)) {}
    void AtCopyWritten(const fs::path&) const override {
      if (!std::exchange(_isDone, true)) _write(_save);
    }

   private:
    fs::path _save;
    std::function<void(const fs::path&)> _write;
    mutable bool _isDone = false;
  };
  const auto writeOver = [](const fs::path& save, std::streamoff at, const std::string& bytes) {
    std::fstream over(save, std::ios::binary | std::ios::in | std::ios::out);
    over.seekp(at);
    over << bytes;
  };
  const std::string line = R"({"line":"by the mill"})";
  const struct {
    const char* what;
    std::function<void(const fs::path&)> write;
  } cases[] = {
      {"a page", [&](const fs::path& save) { writeOver(save, 4096, std::string(4096, 'x')); }},
      {"a value inside a row",
       [&](const fs::path& save) {
         const std::string bytes = Bytes(save);
         for (size_t at = bytes.find(line); at != std::string::npos; at = bytes.find(line, at + 1)) {
           writeOver(save, static_cast<std::streamoff>(at), "x");
         }
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    server.reset();
    fs::remove_all(settings.dataDir);
    Start();
    LogIn("anna");
    Transact(R"({"g":"story","b":"chapter","c":{"line":"by the mill"}})");
    server.reset();
    const std::string before = Bytes(file.Save());
    ASSERT_NE(before.find(line), std::string::npos);
    std::string written;
    settings.disk = std::make_shared<WritingAsTheCopyIsRead>(file.Save(), [&](const fs::path& save) {
      c.write(save);
      written = Bytes(save);
    });
    try {
      Start();
      ADD_FAILURE() << "The start played on in the file written into: " << SaveText();
    } catch (const DamagedSave& damaged) {
      EXPECT_THAT(damaged.what(), HasSubstr("backend.damaged-1.sqlite"));
    }
    settings.disk = nullptr;
    EXPECT_FALSE(fs::exists(file.Save()));
    EXPECT_TRUE(written != before);
    EXPECT_TRUE(Bytes(settings.dataDir / "backend.damaged-1.sqlite") == written) << "Kept as it was written into";
  }
}

// A cleaner's `rm` of the log on a disk that is slow to make writes hold: what a change wrote is in the save itself by
// the time its reply comes, so a kill right after the `rm` takes nothing confirmed with the log, where the deleted log
// was written into the save only once the watch woke, and a kill before that took what it held.
TEST_F(SaveKilledInPlay, ItsLogDeletedOnADiskSlowToSyncLosesNothingToAKillRightAfter) {
  settings.saveWatchGap = std::chrono::hours(1);
  Start();
  LogIn("anna");
  constexpr int kGold = 918273;
  const auto isInTheSave = [&] { return Bytes(file.Save()).find(std::to_string(kGold)) != std::string::npos; };
  fs::path left;
  {
    const WriteSeam::SlowSyncs slow(std::chrono::seconds(3));
    ASSERT_TRUE(Stored(SetGold(kGold)));
    EXPECT_TRUE(isInTheSave());
    fs::remove(file.Save().string() + "-wal");
    left = LeftByAKill();
  }
  StartAgainIn(left);
  EXPECT_EQ(GoldOnDisk(), kGold);
}

// Another program that opens the save may write its log into it, as the database's own shell does when asked: the log
// then begins again at the backend's next change, which is copied into the save from the log's first page, however
// many pages were copied from it before, so a kill right behind an `rm` of the log loses nothing of that change, where
// as many of its pages as were copied before stayed in the log alone.
TEST_F(SaveKilledInPlay, ItsLogWrittenInByAnotherProgramIsCopiedFromItsFirstPageOnceItBeginsAgain) {
  ASSERT_TRUE(Stored(SetGold(2)));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.Save().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  // A read finds the log, which the database's own checkpoint then writes in.
  EXPECT_EQ(sqlite3_exec(other, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr), SQLITE_OK);
  int logPages = -1;
  int pagesWrittenIn = -1;
  EXPECT_EQ(sqlite3_wal_checkpoint_v2(other, "main", SQLITE_CHECKPOINT_PASSIVE, &logPages, &pagesWrittenIn), SQLITE_OK);
  sqlite3_close(other);
  ASSERT_GT(logPages, 0);
  ASSERT_EQ(pagesWrittenIn, logPages);

  // A change of more pages than were copied from the log before.
  std::string units;
  for (int i = 0; i < 40; ++i) {
    units += fmt::format(R"({{"g":"mission","b":"m{}","c":{{"pad":"{}"}}}},)", i, std::string(3000, 'p'));
  }
  ASSERT_TRUE(Stored(Json::parse(Transact(units + R"({"g":"role","b":"role_data","c":{"gold":3}})").body)));
  const fs::path left = LeftByAKill();
  for (const char* deleted : {"-wal", "-shm"}) fs::remove(left / (file.Save().filename().string() + deleted));
  StartAgainIn(left);
  EXPECT_EQ(GoldOnDisk(), 3);
}

// A program that reads the save while the game plays, as the database's own shell or a copy that it makes does, reads
// from the file whatever the log did not hold when its read began: a change copied into the file meanwhile would show
// it pages of a later save among those of its own, which read as damaged, where they were copied in all the same. What
// waits is in the save once that read has ended, so a kill right behind an `rm` of the log still loses nothing.
TEST_F(SaveKilledInPlay, ReadByAnotherProgramShowsItTheSaveAsItsReadBeganAndIsCopiedInOnceItEnds) {
  ASSERT_TRUE(Stored(SetGold(2)));
  // Another program writes the log in, so that a read that begins then takes every page from the file.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.Save().c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(other, "PRAGMA wal_checkpoint", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(other);
  sqlite3* reader = nullptr;
  ASSERT_EQ(sqlite3_open_v2(file.Save().c_str(), &reader, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  const auto rowsOf = [reader](const char* sql) {
    std::string rows;
    char* error = nullptr;
    sqlite3_exec(
        reader, sql,
        [](void* out, int, char** values, char**) {
          *static_cast<std::string*>(out) += std::string(values[0] ? values[0] : "null") + "\n";
          return 0;
        },
        &rows, &error);
    rows += error ? error : "";
    sqlite3_free(error);
    return rows;
  };
  EXPECT_EQ(rowsOf("BEGIN; SELECT count(*) FROM sqlite_master WHERE name = 'members'"), "1\n");

  ASSERT_TRUE(Stored(SetGold(3)));
  std::string units;
  for (int i = 0; i < 20; ++i) {
    units += fmt::format(R"({{"g":"mission","b":"m{}","c":{{"pad":"{}"}}}},)", i, std::string(3000, 'p'));
  }
  ASSERT_TRUE(Stored(Json::parse(Transact(units + R"({"g":"role","b":"role_data","c":{"gold":4}})").body)));
  EXPECT_EQ(rowsOf("PRAGMA integrity_check"), "ok\n");
  EXPECT_EQ(rowsOf("SELECT content FROM members WHERE name = 'gold'"), "2\n");
  EXPECT_EQ(rowsOf("COMMIT"), "");
  sqlite3_close(reader);

  ASSERT_TRUE(Stored(SetGold(5)));
  const fs::path left = LeftByAKill();
  for (const char* deleted : {"-wal", "-shm"}) fs::remove(left / (file.Save().filename().string() + deleted));
  StartAgainIn(left);
  EXPECT_EQ(GoldOnDisk(), 5);
  EXPECT_THAT(SaveText(), HasSubstr(R"("m19":{"pad":")"));
}

// Another program that writes into the save while a change's pages are copied into it, as a `dd` of a few bytes or a
// `cp` of a copy does, lands between two of those copies: the disk's seam writes at that moment, which no real race
// can be timed to hit. The copy stops there, so what that program wrote is kept as it wrote it and told, and the save
// is written back whole, where the pages copied after it were written over its bytes: a `cp`'s file was kept as a mix
// of the two, and a `dd` into a page copied later was undone without a word.
TEST_F(SaveKilledInPlay, WrittenIntoWhileAChangeIsCopiedInIsKeptAsItWasWritten) {
  const std::string older = CopyOlderThanTheSave();
  constexpr int kGold = 918273;
  const struct {
    const char* written;
    std::function<void()> write;
    int passOver;
    const char* told;
  } cases[] = {
      {"a copy written over it between the first page copied and the next", [&] { WriteInPlace(older); }, 1,
       "Another program wrote another file over the save"},
      {"a few bytes written into the row that the change writes anew",
       [&] {
         const size_t at = Bytes(file.Save()).find(std::to_string(kGold));
         ASSERT_NE(at, std::string::npos);
         WriteOver("xxxxxx", static_cast<std::streamoff>(at));
       },
       0, "Another program changed bytes inside the save"},
  };
  int gold = kGold;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    const std::shared_ptr<RacingDisk> disk = PlayOnARacingDisk();
    ASSERT_TRUE(Stored(SetGold(kGold)));
    std::string written;
    disk->RaceOnce(
        Disk::WriteBackMoment::CopyingIn,
        [&](const fs::path& save) {
          c.write();
          written = Bytes(save);
        },
        c.passOver);
    std::string units;
    for (int i = 0; i < 10; ++i) {
      units += fmt::format(R"({{"g":"mission","b":"m{}","c":{{"pad":"{}"}}}},)", i, std::string(3000, 'p'));
    }
    ASSERT_TRUE(Stored(Json::parse(Transact(units + R"({"g":"role","b":"role_data","c":{"gold":5}})").body)));
    ASSERT_FALSE(written.empty());

    const fs::path keptAs = settings.dataDir / "backend.replaced-1.sqlite";
    ASSERT_TRUE(WaitFor([&] { return fs::exists(keptAs); }));
    const Json reply = SetGold(++gold);
    EXPECT_TRUE(Stored(reply));
    EXPECT_THAT(Notice(reply), AllOf(HasSubstr(c.told), HasSubstr("kept as it was, as " + keptAs.string())));
    EXPECT_TRUE(Bytes(keptAs) == written);
    KillAndStartAgain();
    EXPECT_EQ(GoldOnDisk(), gold);
    EXPECT_THAT(SaveText(), HasSubstr(R"("m9":{"pad":")"));
  }
}

// A copy written over the save between the look at a page that is about to go into it and that page's write: no write
// into a file is made only if the file is unchanged, and `cp` takes no lock, so the page lands over what that program
// wrote. The disk's seam writes the copy at that moment, which no real race can be timed to hit. The look right after
// the write finds the file moved, so the file kept may hold a page of the game's: both are kept, the box says so, and
// neither is played on, where the file kept was told as what that program wrote, byte for byte, when it was not. A
// copy that lands just before the look is no mix, and is kept and told as before.
TEST_F(SaveKilledInPlay, WrittenOverBetweenAPagesLookAndItsWriteKeepsBothAndSaysSo) {
  const std::string older = CopyOlderThanTheSave();
  fs::path keptAs;
  fs::path heldAs;
  const auto playWithACopyWrittenAt = [&](Disk::WriteBackMoment moment, char written) {
    const std::shared_ptr<RacingDisk> disk = PlayOnARacingDisk();
    keptAs = settings.dataDir / "backend.replaced-1.sqlite";
    heldAs = settings.dataDir / "backend.held-1.sqlite";
    ASSERT_TRUE(Stored(SetGold(918273)));
    bool isWritten = false;
    disk->RaceOnce(moment, [&](const fs::path&) {
      WriteInPlace(older);
      isWritten = true;
    });
    Transact(R"({"g":"story","b":"diary","c":{"text":")" + std::string(3 * 4096, written) + R"("}})");
    ASSERT_TRUE(isWritten) << "The copy was written at that moment";
    ASSERT_TRUE(WaitFor([&] { return fs::exists(keptAs); }));
  };

  {
    SCOPED_TRACE("a copy written just before a page is looked at");
    playWithACopyWrittenAt(Disk::WriteBackMoment::CopyingIn, 'd');
    const Json reply = SetGold(4);
    EXPECT_TRUE(Stored(reply));
    EXPECT_THAT(Notice(reply), AllOf(HasSubstr("Another program wrote another file over the save"),
                                     Not(HasSubstr("may hold")), HasSubstr("kept as it was, as " + keptAs.string())));
    EXPECT_TRUE(Bytes(keptAs) == older);
    EXPECT_FALSE(fs::exists(heldAs));
    KillAndStartAgain();
    EXPECT_EQ(GoldOnDisk(), 4);
  }

  SCOPED_TRACE("a copy written between a page's look and its write");
  playWithACopyWrittenAt(Disk::WriteBackMoment::PageChecked, 'e');
  EXPECT_FALSE(Bytes(keptAs) == older) << "A page of the game's went over the copy, which nothing can stop";
  ASSERT_TRUE(WaitFor([&] { return fs::exists(heldAs); })) << "What the game held is kept beside it";
  const Json refused = SetGold(5);
  EXPECT_EQ(refused["code"], Reply::kNotStoredCode);
  EXPECT_EQ(refused["untilRestart"], true);
  EXPECT_THAT(refused["message"].get<std::string>(),
              AllOf(HasSubstr("Another program wrote another file over the save"),
                    HasSubstr("may hold that page of the game's"), HasSubstr("as it stands, as " + keptAs.string()),
                    HasSubstr("what the game held, as " + heldAs.string())));
  EXPECT_FALSE(fs::exists(file.Save()));
  server.reset();
  EXPECT_THROW(Start(), MissingSave) << "The next start plays neither without the player's word";
}

// A long session's log is written into the save once it has grown long, as a copy written over the save may land
// just before: the disk's seam writes it at that moment, which no real race can be timed to hit. Nothing of the log
// is written over what that program wrote, which is kept as it wrote it, and the save is written back whole, where
// the log's megabytes were written over the copy's bytes and the file kept was a mix of the two.
TEST_F(SaveKilledInPlay, WrittenOverJustAsItsLongLogIsWrittenInIsKeptAsItWasWritten) {
  const std::string older = CopyOlderThanTheSave();
  const std::shared_ptr<RacingDisk> disk = PlayOnARacingDisk();
  std::string written;
  disk->RaceOnce(Disk::WriteBackMoment::WritingLogIn, [&](const fs::path& save) {
    WriteInPlace(older);
    written = Bytes(save);
  });
  int gold = 2;
  while (written.empty() && gold < 1000) {
    const std::string notes(12 << 10, static_cast<char>('a' + gold % 26));
    const std::string unit =
        fmt::format(R"({{"g":"role","b":"role_data","c":{{"gold":{},"notes":"{}"}}}})", ++gold, notes);
    ASSERT_TRUE(Stored(Json::parse(Transact(unit).body)));
  }
  ASSERT_FALSE(written.empty()) << "The log was never written into the save";

  const fs::path keptAs = settings.dataDir / "backend.replaced-1.sqlite";
  ASSERT_TRUE(WaitFor([&] { return fs::exists(keptAs); }));
  const Json reply = SetGold(++gold);
  EXPECT_TRUE(Stored(reply));
  EXPECT_THAT(Notice(reply), AllOf(HasSubstr("Another program wrote another file over the save"),
                                   HasSubstr("kept as it was, as " + keptAs.string())));
  EXPECT_TRUE(Bytes(keptAs) == written);
  KillAndStartAgain();
  EXPECT_EQ(GoldOnDisk(), gold);
}

// The same as the game closes, once the closing look has found the save as the backend left it and just before the log
// is written into it: the disk's seam writes the copy at that moment, which no real race can be timed to hit. The copy
// is kept as it was and the save written back, where the log was written over the copy's bytes, the mix of the two
// was the save that the next start played, and nothing was told.
TEST_F(SaveKilledInPlay, WrittenOverJustAsTheGameClosesIsKeptAsItWasWritten) {
  const std::string older = CopyOlderThanTheSave();
  const std::shared_ptr<RacingDisk> disk = PlayOnARacingDisk();
  ASSERT_TRUE(Stored(Json::parse(Transact(R"({"g":"story","b":"chapter","c":{"line":"at the well"}})").body)));
  std::string written;
  disk->RaceOnce(Disk::WriteBackMoment::WritingLogIn, [&](const fs::path& save) {
    WriteInPlace(older);
    written = Bytes(save);
  });
  server.reset();
  ASSERT_FALSE(written.empty());

  const fs::path keptAs = settings.dataDir / "backend.replaced-1.sqlite";
  EXPECT_TRUE(Bytes(keptAs) == written);
  ASSERT_NO_THROW(Start());
  LogIn("anna");
  const Json save = Json::parse(SaveText());
  EXPECT_EQ(save["role"]["role_data"]["gold"], 2);
  EXPECT_EQ(save["story"]["chapter"]["line"], "at the well");
}

// A change larger than what the backend holds in memory makes it let go of pages that only the file holds, and every
// page is read again once the change is saved. Another program that writes a copy over the save just then, as a `cp`
// may land, would have the pages of that copy read in as the backend's own: the disk's seam writes it at that moment,
// which no real race can be timed to hit. The pages are read from the bytes that the backend left in the file instead,
// so the save is written back whole, where the copy's older gold was written back as the player's, told as nothing
// lost.
TEST_F(SaveKilledInPlay, WrittenOverWhileEveryPageIsReadAgainIsNotTakenForWhatItHolds) {
  const std::string older = CopyOlderThanTheSave();
  // Started again, the save holds its gold in the file alone, not in its log.
  const std::shared_ptr<RacingDisk> disk = PlayOnARacingDisk();
  std::string written;
  disk->RaceOnce(Disk::WriteBackMoment::Holding, [&](const fs::path& save) {
    WriteInPlace(older);
    written = Bytes(save);
  });
  const std::string diary(3 << 20, 'd');
  ASSERT_TRUE(Stored(Json::parse(Transact(R"({"g":"story","b":"diary","c":{"text":")" + diary + R"("}})").body)));
  ASSERT_FALSE(written.empty());

  const fs::path keptAs = settings.dataDir / "backend.replaced-1.sqlite";
  ASSERT_TRUE(WaitFor([&] { return fs::exists(keptAs); }));
  const Json reply = Json::parse(Transact(R"({"g":"story","b":"chapter","c":{"line":"by the mill"}})").body);
  EXPECT_TRUE(Stored(reply));
  EXPECT_THAT(Notice(reply), AllOf(HasSubstr("Another program wrote another file over the save"),
                                   HasSubstr("kept as it was, as " + keptAs.string())));
  EXPECT_TRUE(Bytes(keptAs) == written);
  EXPECT_EQ(GoldOnDisk(), 2);
  KillAndStartAgain();
  EXPECT_EQ(GoldOnDisk(), 2);
  EXPECT_TRUE(Json::parse(SaveText())["story"]["diary"]["text"] == diary);
}

// Of the pages that the write-back of a file written over in place read from that file, only the leaves of the list of
// free pages may be that file's bytes: any other, the list's trunk too, is a page that the save needs.
TEST(SaveWatch, OnlyTheLeavesOfTheListOfFreePagesAreNotNeeded) {
  const support::TemporaryFolder folder;
  const fs::path file = folder.Path() + "/save.sqlite";
  std::set<std::int64_t> used;
  std::int64_t pageCount = 0;
  {
    Database database(file);
    database.Atomically([&] { database.RunScript("CREATE TABLE t (x); INSERT INTO t VALUES (randomblob(200000))"); });
    database.Atomically([&] { database.RunScript("DELETE FROM t"); });
    database.Atomically([&] {
      Rows rows = database.Query("SELECT pageno FROM dbstat");
      while (rows.Next()) used.insert(rows.Integer(0));
      pageCount = database.QueryInteger("PRAGMA page_count");
    });
  }
  const std::string header = HeaderOf(file);
  ASSERT_GT(header.size(), 36u);
  std::int64_t trunk = 0;
  for (int i = 32; i < 36; ++i) trunk = (trunk << 8) | static_cast<std::uint8_t>(header[i]);
  std::set<std::int64_t> leaves;
  for (std::int64_t page = 1; page <= pageCount; ++page) {
    if (!used.contains(page) && page != trunk) leaves.insert(page);
  }
  ASSERT_NE(trunk, 0);
  ASSERT_GT(leaves.size(), 10u);
  ASSERT_TRUE(used.contains(1));

  EXPECT_FALSE(IsAnyNeeded(file, {}));
  EXPECT_FALSE(IsAnyNeeded(file, leaves));
  EXPECT_TRUE(IsAnyNeeded(file, {trunk}));
  for (const std::int64_t page : used) {
    std::set<std::int64_t> read = leaves;
    read.insert(page);
    EXPECT_TRUE(IsAnyNeeded(file, read)) << "page " << page;
  }
}

// On a disk whose files' times move only as the system's clock ticks, some milliseconds at a time, a few bytes that
// another program writes into the save a moment after the game saved it leave its size and its times as that save left
// them, so that only its bytes tell. What was written is kept as it was written and the save written back, whether the
// game looks again at once or only after the times would have told.
TEST_F(SaveKilledInPlay, WrittenIntoAMomentAfterASaveOnADiskWhoseTimesTickIsKeptAsItWasWritten) {
  support::LoopDisk disk;
  if (!disk.Mount(folder.Path() + "/ticking", "ext2")) GTEST_SKIP() << "No ext2 disk on a loop device can be made here";
  server.reset();
  settings.dataDir = disk.Path() + "/data";
  file = SaveFile(settings.dataDir);
  Start();
  LogIn("anna");
  int gold = 1;
  int kept = 0;
  // Each way many times: the write lands in the tick of the save's last write, just after a look that found the save
  // as it was, only now and then.
  for (const auto lookedAfter : {std::chrono::milliseconds(0), std::chrono::milliseconds(200)}) {
    for (int time = 1; time <= 20; ++time) {
      SCOPED_TRACE(fmt::format("looked at {} ms after the write, time {}", lookedAfter.count(), time));
      ASSERT_TRUE(Stored(SetGold(++gold)));
      // The game reads as its heartbeat does, which looks at the save as every request does.
      EXPECT_THAT(SaveText(), HasSubstr(fmt::format(R"("gold":{})", gold)));
      WriteOver("xxxx", 4096 + 2000);
      const std::string written = Bytes(file.Save());
      std::this_thread::sleep_for(lookedAfter);

      const Json reply = SetGold(++gold);
      ASSERT_TRUE(Stored(reply)) << reply.dump();
      const fs::path keptAs = settings.dataDir / fmt::format("backend.replaced-{}.sqlite", ++kept);
      EXPECT_THAT(Notice(reply), AllOf(HasSubstr("Another program changed bytes inside the save"),
                                       HasSubstr("kept as it was, as " + keptAs.string())));
      EXPECT_TRUE(Bytes(keptAs) == written) << "What was written is kept as it was written";
    }
  }
  KillAndStartAgain();
  EXPECT_EQ(GoldOnDisk(), gold);
}

// An older copy of the log put in its place with a rename, as a tool that syncs or restores a folder puts back each
// file: the log that the backend writes into has no name any more, which is a log deleted, and everything in it goes
// into the save. Left unseen, the older log would be read into the save at the next start, and a kill would take every
// change since the copy.
TEST_F(SaveKilledInPlay, ItsLogReplacedByAnOlderCopyLosesNothingToAKill) {
  const fs::path log = file.Save().string() + "-wal";
  const fs::path older = folder.Path() + "/older-wal";
  ASSERT_TRUE(Stored(SetGold(2)));
  fs::copy_file(log, older);
  ASSERT_TRUE(Stored(SetGold(3)));
  fs::rename(older, log);

  const Json reply = SetGold(4);
  EXPECT_TRUE(Stored(reply)) << reply.dump();
  EXPECT_THAT(Notice(reply), HasSubstr("Another program deleted " + log.string()));
  EXPECT_TRUE(Stored(SetGold(5)));
  KillAndStartAgain();
  EXPECT_EQ(GoldOnDisk(), 5);
}

// A save whose rows shrank in an earlier session has free pages, which nothing reads, so the backend holds none of them
// and copies them from the file when it writes the save back: from the copy that `cp` wrote over it, as many bytes.
// Their bytes are no part of the save, so it is still written back from what the backend holds, and play goes on in it.
TEST_F(SaveKilledInPlay, WrittenInPlaceOverASaveWithFreePagesIsWrittenBackWhole) {
  Transact(R"({"g":"story","b":"diary","c":{"text":")" + std::string(200'000, 'd') + R"("}})");
  Transact(R"({"g":"story","b":"diary","c":{"text":"short"}})");
  server.reset();
  Start();
  LogIn("anna");
  const std::string header = HeaderOf(file.Save());
  ASSERT_GT(header.size(), 40u);
  ASSERT_NE(header.substr(36, 4), std::string(4, '\0')) << "The save has no free pages";
  const std::string copy = Bytes(LastCopy());
  ASSERT_EQ(copy.size(), fs::file_size(file.Save()));
  EXPECT_TRUE(Stored(SetGold(2)));

  WriteOver(copy);
  const Json reply = SetGold(3);
  EXPECT_TRUE(Stored(reply)) << reply.dump();
  const fs::path keptAs = settings.dataDir / "backend.replaced-1.sqlite";
  EXPECT_THAT(Notice(reply),
              AllOf(HasSubstr("is kept as it was, as " + keptAs.string()), HasSubstr("with nothing lost")));
  EXPECT_TRUE(Bytes(keptAs) == copy);
  EXPECT_FALSE(fs::exists(settings.dataDir / "backend.held-1.sqlite"));

  KillAndStartAgain();
  EXPECT_EQ(GoldOnDisk(), 3);
  EXPECT_EQ(Json::parse(SaveText())["story"]["diary"]["text"], "short");
}

// Only the bytes tell whether another program wrote the save: a time of writing moved alone, as `touch` moves it, or
// the very bytes that it had written over it again, is no write to tell of and sets nothing aside. A few bytes written
// into it, as `dd conv=notrunc` writes them, with its size and header as they were, are told as what they are, not as
// another file; so are they with the time of writing put back as it was, as `cp -p` or `touch -r` put it back.
TEST_F(SaveKilledInPlay, OnlyBytesOfItsOwnAreAWriteInPlace) {
  int gold = 1;
  const auto writeKeepingItsTime = [&](const std::string& bytes, std::streamoff at) {
    const fs::file_time_type time = fs::last_write_time(file.Save());
    WriteOver(bytes, at);
    fs::last_write_time(file.Save(), time);
  };
  const struct {
    const char* done;
    std::function<void()> doIt;
    const char* told;  // Nothing for no write.
  } cases[] = {
      {"its time moved, as by touch",
       [&] { fs::last_write_time(file.Save(), fs::file_time_type::clock::now() + std::chrono::hours(1)); }, nullptr},
      {"the bytes that it has written over it", [&] { WriteOver(Bytes(file.Save())); }, nullptr},
      {"four bytes written into one page", [&] { WriteOver("xxxx", 4096 + 2000); },
       "Another program changed bytes inside the save"},
      {"four bytes written into one page, its time put back", [&] { writeKeepingItsTime("xxxx", 4096 + 2000); },
       "Another program changed bytes inside the save"},
      {"another file of as many bytes written over it, its time put back",
       [&] { writeKeepingItsTime(std::string(fs::file_size(file.Save()), 'x'), 0); },
       "Another program wrote a file that is no save over the save"},
      // Shorter than a save's header, where it was read as far as the database is told the file reaches, and so as
      // nothing, and told as the save cut short.
      {"a line written over it, as by a shell's >", [&] { WriteInPlace("my notes\n"); },
       "Another program wrote a file that is no save over the save"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.done);
    EXPECT_TRUE(Stored(SetGold(++gold)));
    const std::string bytes = Bytes(file.Save());
    c.doIt();
    const std::string written = Bytes(file.Save());
    ASSERT_EQ(written == bytes, c.told == nullptr);

    const Json reply = SetGold(++gold);
    EXPECT_TRUE(Stored(reply));
    const fs::path keptAs = settings.dataDir / "backend.replaced-1.sqlite";
    if (c.told) {
      EXPECT_THAT(Notice(reply), AllOf(HasSubstr(c.told), HasSubstr("kept as it was, as " + keptAs.string()),
                                       Not(HasSubstr("another file"))));
      EXPECT_TRUE(Bytes(keptAs) == written);
    } else {
      EXPECT_EQ(Notice(reply), "");
      EXPECT_FALSE(fs::exists(keptAs));
    }
    EXPECT_TRUE(Stored(SetGold(++gold)));
    EXPECT_EQ(Notice(SetGold(++gold)), "");

    KillAndStartAgain();
    EXPECT_EQ(GoldOnDisk(), gold);
  }
  EXPECT_EQ(Json::parse(SaveText())["story"]["chapter"]["line"], "by the mill");
}

// A second program that only reads the save, as the database's own shell does: this test program started again,
// which does no more than that before its tests would begin. A child that is only forked shares the backend's
// knowledge of its own locks and would not look at them as another program does.
constexpr const char* kReadTheSave = "FERNHOLLOW_TEST_READ_THE_SAVE";
const bool kIsReaderOfTheSave = [] {
  const char* save = std::getenv(kReadTheSave);
  if (!save) return false;
  sqlite3* connection = nullptr;
  const bool isRead = sqlite3_open_v2(save, &connection, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK &&
                      sqlite3_exec(connection, "SELECT count(*) FROM players", nullptr, nullptr, nullptr) == SQLITE_OK;
  sqlite3_close(connection);
  _exit(isRead ? 0 : 1);
}();

// Such a program ends by writing the log into the file and removing it if it finds no other program holding the file.
// The backend's locks say that it holds it; any handle of the file that the backend opens and closes beside the
// database's own ends them.
void ReadInAnotherProgram(const fs::path& save) {
  const pid_t reader = fork();
  if (reader == 0) {
    setenv(kReadTheSave, save.c_str(), 1);
    execl("/proc/self/exe", "backend_tests", nullptr);
    _exit(127);
  }
  int status = -1;
  ASSERT_EQ(waitpid(reader, &status, 0), reader);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The backend's own reads of the file must not lose its locks: where they did, such a read was told as another
// program's write over the save, and the farm set aside as a replaced file.
TEST_F(SaveKilledInPlay, ReadByAnotherProgramIsNoWriteOverTheSave) {
  EXPECT_TRUE(Stored(SetGold(2)));
  ReadInAnotherProgram(file.Save());

  EXPECT_TRUE(fs::exists(file.Save().string() + "-wal"));
  for (int gold = 3; gold <= 4; ++gold) {
    const Json reply = SetGold(gold);
    EXPECT_TRUE(Stored(reply));
    EXPECT_EQ(Notice(reply), "");
  }
  EXPECT_FALSE(fs::exists(settings.dataDir / "backend.replaced-1.sqlite"));
  KillAndStartAgain();
  EXPECT_EQ(GoldOnDisk(), 4);
}

// Nor must the words for a write that the database refuses as read-only, which it gives without an errno: the database
// is told to take no writes, as it holds a file opened read-only, and the words are found without a handle of the file.
TEST(HeldSave, AWriteRefusedAsReadOnlyKeepsTheLocksThatSayThatTheFileIsHeld) {
  const support::TemporaryFolder folder;
  const fs::path save = folder.Path() + "/backend.sqlite";
  Database database(save);
  database.Alone([&] { database.RunScript("PRAGMA query_only = ON"); });
  EXPECT_THROW(database.Atomically([] {}), SaveNotWritten);

  ReadInAnotherProgram(save);
  EXPECT_TRUE(fs::exists(save.string() + "-wal")) << "The other program found the file free and took its log";
}

// `cp` empties the file that it writes over before it writes a byte, and on a busy machine that moment lasts. A look
// then, and a change made meanwhile, find an empty file that is no save cut short: once written, it is told and kept
// as written over, and nothing of the backend's is left beside it.
TEST_F(SaveKilledInPlay, EmptiedBeforeItIsWrittenOverIsToldAsWrittenOver) {
  const std::string older = CopyOlderThanTheSave();
  const int descriptor = open(file.Save().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  const Json whileEmpty = SetGold(3);
  EXPECT_TRUE(Stored(whileEmpty));
  EXPECT_EQ(Notice(whileEmpty), "");
  EXPECT_EQ(write(descriptor, older.data(), older.size()), static_cast<ssize_t>(older.size()));
  close(descriptor);

  const fs::path keptAs = settings.dataDir / "backend.replaced-1.sqlite";
  ASSERT_TRUE(WaitFor([&] { return fs::exists(keptAs); }));
  EXPECT_THAT(Notice(SetGold(4)), AllOf(HasSubstr("Another program wrote another file over the save, "),
                                        HasSubstr("is kept as it was, as " + keptAs.string())));
  EXPECT_TRUE(Bytes(keptAs) == older);
  EXPECT_FALSE(fs::exists(keptAs.string() + "-wal"));
  EXPECT_FALSE(fs::exists(settings.dataDir / "backend.damaged-1.sqlite"));
  KillAndStartAgain();
  EXPECT_EQ(GoldOnDisk(), 4);
}

// The game closed while `cp` has emptied the save and not yet written it: the closing look waits for the bytes, and
// keeps them as written over rather than writing the log into the file that they go into.
TEST_F(SaveKilledInPlay, EmptiedJustAsTheGameClosesIsKeptAsWrittenOver) {
  const std::string older = CopyOlderThanTheSave();
  const int descriptor = open(file.Save().c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
  ASSERT_GE(descriptor, 0);
  std::thread closing([&] { server.reset(); });
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  EXPECT_EQ(write(descriptor, older.data(), older.size()), static_cast<ssize_t>(older.size()));
  close(descriptor);
  closing.join();

  EXPECT_TRUE(Bytes(settings.dataDir / "backend.replaced-1.sqlite") == older);
  EXPECT_FALSE(fs::exists(settings.dataDir / "backend.damaged-1.sqlite"));
  ASSERT_NO_THROW(Start());
  LogIn("anna");
  EXPECT_EQ(GoldOnDisk(), 2);
}

// `cp` that another program is still running while the backend looks at the save: a copy put back, or a text file by
// mistake, written over the save after the look read its first bytes and before it read the rest. The look then sees
// the header that the save had and the bytes that it has become, and the file is looked at again until it stands
// still: it is told for what it became, and kept so, where it was told as the save with bytes changed inside it and
// the text file was offered to play from. No real program can be timed to land between the two reads, so the disk's
// seam runs the real `cp` there.
TEST_F(SaveKilledInPlay, WrittenOverWhileItIsLookedAtIsToldForWhatItBecame) {
  const std::shared_ptr<RacingDisk> disk = PlayOnARacingDisk();
  const fs::path notes = folder.Path() + "/notes.txt";
  engine::Files::Write(notes, "Plant the pumpkins by the mill.\n");
  const struct {
    const char* done;
    fs::path written;
    const char* told;
    bool isOffered;
  } cases[] = {
      {"a copy of the save put back", LastCopy(), "Another program wrote another file over the save, ", true},
      {"a text file", notes, "Another program wrote a file that is no save over the save, ", false},
  };
  int gold = 1;
  int kept = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.done);
    const std::string written = Bytes(c.written);
    EXPECT_TRUE(Stored(SetGold(++gold)));
    disk->RaceOnce(Disk::WriteBackMoment::Looked, [&](const fs::path& save) {
      const support::Child::Ending cp =
          support::Child::Start({"/bin/cp", c.written.string(), save.string()}).WaitFor(std::chrono::seconds(30));
      EXPECT_EQ(cp.code.value_or(-1), 0) << cp.output;
    });
    const fs::path keptAs = settings.dataDir / fmt::format("backend.replaced-{}.sqlite", ++kept);
    std::string notice = Notice(SetGold(++gold));
    ASSERT_TRUE(WaitFor([&] { return fs::exists(keptAs); }));
    notice += Notice(SetGold(++gold));
    EXPECT_THAT(notice, AllOf(HasSubstr(c.told + file.Save().string()),
                              HasSubstr("is kept as it was, as " + keptAs.string()), Not(HasSubstr("bytes inside"))));
    EXPECT_EQ(notice.find("To play from " + keptAs.string() + " instead") != std::string::npos, c.isOffered) << notice;
    EXPECT_TRUE(Bytes(keptAs) == written);
  }
  KillAndStartAgain();
  EXPECT_EQ(GoldOnDisk(), gold);
}

// A cleaner that deletes the save's log, or its index, while the game plays: the backend goes on writing into the log
// that it has open, which no name reaches any more, so a kill would lose every change since. What it holds is written
// into the save, the two are made again, and the player is told once.
TEST_F(SaveKilledInPlay, ItsLogDeletedIsWrittenIntoTheSaveAndMadeAgain) {
  int gold = 1;
  for (const char* deleted : {"-wal", "-shm"}) {
    SCOPED_TRACE(deleted);
    const fs::path log = file.Save().string() + deleted;
    ASSERT_TRUE(fs::exists(log));
    fs::remove(log);

    const Json reply = SetGold(++gold);
    EXPECT_TRUE(Stored(reply));
    EXPECT_THAT(Notice(reply),
                AllOf(HasSubstr("Another program deleted " + log.string()),
                      HasSubstr("written into the save, " + file.Save().string()), HasSubstr("with nothing lost")));
    EXPECT_TRUE(Stored(SetGold(++gold)));
    EXPECT_EQ(Notice(SetGold(++gold)), "");
    EXPECT_TRUE(fs::exists(file.Save().string() + "-wal"));
    EXPECT_TRUE(fs::exists(file.Save().string() + "-shm"));

    KillAndStartAgain();
    EXPECT_EQ(GoldOnDisk(), gold);
    EXPECT_EQ(Json::parse(SaveText())["story"]["chapter"]["line"], "by the mill");
  }
}

// A player restoring a copy with `cp` while a cleaner deletes the log: the log's pages are the backend's, so they go
// into the save written back and never into the copy written there, which is kept byte for byte.
TEST_F(SaveKilledInPlay, WrittenInPlaceAsItsLogIsDeletedKeepsTheCopyAsItWasWritten) {
  settings.saveWatchGap = std::chrono::hours(1);
  const std::string older = CopyOlderThanTheSave();
  ASSERT_GT(fs::file_size(file.Save().string() + "-wal"), 0U) << "The change is in the log alone";

  WriteInPlace(older);
  fs::remove(file.Save().string() + "-wal");
  const fs::path keptAs = settings.dataDir / "backend.replaced-1.sqlite";
  ASSERT_TRUE(WaitFor([&] { return fs::exists(keptAs); }));
  EXPECT_TRUE(Bytes(keptAs) == older);

  const Json reply = SetGold(3);
  EXPECT_TRUE(Stored(reply));
  EXPECT_THAT(Notice(reply),
              AllOf(HasSubstr("is kept as it was, as " + keptAs.string()), HasSubstr("with nothing lost")));
  KillAndStartAgain();
  EXPECT_EQ(GoldOnDisk(), 3);
  EXPECT_TRUE(Bytes(keptAs) == older);
}

// The same `cp` landing just after the backend found the save as it left it and began to write the deleted log into it:
// the log's pages go in only while the file still holds what the backend left there, so what `cp` wrote is kept as it
// wrote it, where the log's pages went in over it and the file kept was a mix of the two.
TEST_F(SaveKilledInPlay, WrittenInPlaceJustAsItsDeletedLogIsWrittenInKeepsTheCopyAsItWasWritten) {
  const std::string older = CopyOlderThanTheSave();
  const std::shared_ptr<RacingDisk> disk = PlayOnARacingDisk();
  ASSERT_TRUE(Stored(SetGold(3)));
  disk->RaceOnce(Disk::WriteBackMoment::WritingDeletedLogIn, [&](const fs::path&) { WriteInPlace(older); });

  fs::remove(file.Save().string() + "-wal");
  const fs::path keptAs = settings.dataDir / "backend.replaced-1.sqlite";
  ASSERT_TRUE(WaitFor([&] { return fs::exists(keptAs); }));
  EXPECT_TRUE(Bytes(keptAs) == older) << "What `cp` wrote is kept byte for byte";

  const Json reply = SetGold(4);
  EXPECT_TRUE(Stored(reply));
  EXPECT_THAT(Notice(reply), HasSubstr("is kept as it was, as " + keptAs.string()));
  KillAndStartAgain();
  EXPECT_EQ(GoldOnDisk(), 4);
}

// What a backend played by a user with no rights of its own told at each step, a line a step.
class TellingPlay {
 public:
  explicit TellingPlay(const Settings& settings) : _server(std::in_place, settings) {
    _account = _server->GuestAccount("device");
  }

  void Change(int gold) {
    try {
      _server->ImportSave(_account, fmt::format(R"({{"role":{{"role_data":{{"gold":{}}}}}}})", gold));
      _told += fmt::format("{}: stored\n", gold);
    } catch (const SaveNotWritten& refused) {
      _told += fmt::format("{}: {}\n", gold, refused.what());
    }
  }

  void Read() {
    try {
      _told += "read: " + _server->ExportSave(_account) + "\n";
    } catch (const std::exception& refused) {
      _told += std::string("read: ") + refused.what() + "\n";
    }
  }

  void WaitForRefusal() {
    std::optional<SaveRefusal> refusal;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!(refusal = _server->TakeSaveRefusal()) && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    _told += "told: " + (refusal ? refusal->words : "nothing") + "\n";
  }

  void TakeNotice() { _told += _server->TakeSaveNotice() + "\n"; }
  void Add(const std::string& told) { _told += told; }
  const std::string& Account() const { return _account; }
  const std::string& Told() const { return _told; }

 private:
  std::optional<Backend> _server;
  std::string _account;
  std::string _told;
};

// A save played in a data folder of `folder` by a child of the test's own, whose kill is then the system's: the watch
// looks only as a name goes from the save's folder, so a write into the save meets no look before the kill.
Settings PlayedByAChild(const support::TemporaryFolder& folder) {
  return {.dataDir = folder.Path() + "/data",
          .contentDir = support::BuildFolder() + "/content",
          .saveWatchGap = std::chrono::hours(1)};
}

// The child stores gold `first` and then one more, tells whether both were stored and `isReady` holds, and then waits
// for the test to kill it. Its id, or -1 when it could not be made, and what it told.
std::pair<pid_t, bool> StoreTwoChangesInAChild(const Settings& settings, const std::function<bool()>& isReady,
                                               int first = 2) {
  std::array<int, 2> stored{};
  if (pipe(stored.data()) != 0) return {-1, false};
  const pid_t playing = fork();
  if (playing == 0) {
    close(stored[0]);
    TellingPlay play(settings);
    play.Change(first);
    play.Change(first + 1);
    const bool isStored = play.Told() == fmt::format("{}: stored\n{}: stored\n", first, first + 1);
    const char told = isStored && isReady() ? 'y' : 'n';
    if (write(stored[1], &told, 1) != 1) _exit(1);
    while (true) pause();
  }
  close(stored[1]);
  char told = 0;
  const bool isTold = playing > 0 && read(stored[0], &told, 1) == 1;
  close(stored[0]);
  return {playing, isTold && told == 'y'};
}

// A save that the player made read-only while the game plays, as `chmod a-w` makes it, still takes every change
// through the file that the backend has open, until a cleaner deletes its log. What the log held goes into the save,
// but the save opened again could only be read, and a log made for it could not be written either, so the backend
// keeps the file that it has open and refuses changes, at once, in words that say to allow writing to the save with
// the game open. Once the player has, the next change makes the log again and is saved, and what a kill leaves then
// holds it. Root writes every file whatever its mode says, so there the game is played by a child that has dropped to
// a user with no rights of its own, to whom the folder is handed first; that child asks the backend directly, since
// the requests of the test program go through a thread of its own.
TEST(SaveOfAPlayer, MadeReadOnlyWithItsLogDeletedTakesChangesAgainOnceWritable) {
  const support::TemporaryFolder folder;
  const Settings settings{.dataDir = folder.Path() + "/data", .contentDir = support::BuildFolder() + "/content"};
  const fs::path save = SaveFile(settings.dataDir).Save();
  const fs::path log = save.string() + "-wal";
  if (geteuid() == 0) ASSERT_EQ(chown(folder.Path().c_str(), support::kNobody, support::kNobody), 0);

  const std::string played = support::AsAUserWithNoRights([&] {
    TellingPlay play(settings);
    play.Change(2);
    fs::permissions(save, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    play.Change(3);
    fs::remove(log);
    play.WaitForRefusal();
    play.Change(4);
    fs::permissions(save, fs::perms::owner_write, fs::perm_options::add);
    play.Change(5);
    play.TakeNotice();
    play.Change(6);

    const fs::path left = folder.Path() + "/after-a-kill";
    fs::create_directory(left);
    for (const char* suffix : {"", "-wal", "-shm"}) {
      const fs::path named = save.string() + suffix;
      if (fs::exists(named)) fs::copy_file(named, left / named.filename());
    }
    try {
      Backend afterAKill({.dataDir = left, .contentDir = settings.contentDir});
      play.Add("after a kill: " + afterAKill.ExportSave(play.Account()));
    } catch (const std::exception& refused) {
      play.Add(std::string("after a kill: ") + refused.what());
    }
    return play.Told();
  });

  const std::string readOnly = "The save " + save.string() +
                               " is read-only. Allow writing to it (for example: chmod u+w " + save.string() + ").";
  EXPECT_THAT(played, HasSubstr("2: stored\n3: stored\ntold: " + readOnly + "\n4: " + readOnly + "\n5: stored\n"));
  EXPECT_THAT(played, HasSubstr("Another program deleted " + log.string()));
  EXPECT_THAT(played, HasSubstr("6: stored\nafter a kill: {\"role\":{\"role_data\":{\"gold\":6}}}"));
}

// The same with the whole folder made read-only, as `chmod -R a-w` makes it, and the log deleted by a cleaner that may
// write there: the log cannot be made again until the folder and the files in it may be written, which the words say
// at once. What only reads, as the game's heartbeat does, is answered meanwhile: opened again once the save alone could
// be written, the database could not even read, and the game told the player to check the network.
TEST(SaveOfAPlayer, InAFolderMadeReadOnlyWithItsLogDeletedTakesChangesAgainOnceWritable) {
  const support::TemporaryFolder folder;
  const Settings settings{.dataDir = folder.Path() + "/data", .contentDir = support::BuildFolder() + "/content"};
  const fs::path save = SaveFile(settings.dataDir).Save();
  const fs::path log = save.string() + "-wal";
  if (geteuid() == 0) ASSERT_EQ(chown(folder.Path().c_str(), support::kNobody, support::kNobody), 0);
  const auto setWriting = [&](bool isAllowed) {
    const auto options = isAllowed ? fs::perm_options::add : fs::perm_options::remove;
    for (const fs::directory_entry& entry : fs::directory_iterator(settings.dataDir)) {
      fs::permissions(entry.path(), fs::perms::owner_write, options);
    }
    fs::permissions(settings.dataDir, fs::perms::owner_write, options);
  };

  const std::string played = support::AsAUserWithNoRights([&] {
    TellingPlay play(settings);
    play.Change(2);
    setWriting(false);
    play.Change(3);
    fs::permissions(settings.dataDir, fs::perms::owner_write, fs::perm_options::add);
    fs::remove(log);
    fs::permissions(settings.dataDir, fs::perms::owner_write, fs::perm_options::remove);
    play.WaitForRefusal();
    play.Change(4);
    play.Read();
    fs::permissions(save, fs::perms::owner_write, fs::perm_options::add);
    play.Change(5);
    play.Read();
    setWriting(true);
    play.Change(6);
    play.TakeNotice();
    play.Change(7);
    return play.Told();
  });

  const std::string readOnly = "The folder " + settings.dataDir.string() +
                               " is read-only. Allow writing to it and to the files in it (for example: chmod -R u+w " +
                               settings.dataDir.string() + ").";
  const std::string saved = "read: {\"role\":{\"role_data\":{\"gold\":3}}}\n";
  EXPECT_THAT(played, HasSubstr("2: stored\n3: stored\ntold: " + readOnly + "\n4: " + readOnly + "\n" + saved +
                                "5: " + readOnly + "\n" + saved + "6: stored\n"));
  EXPECT_THAT(played, HasSubstr("Another program deleted " + log.string()));
  EXPECT_THAT(played, HasSubstr("7: stored\n"));
}

// A cleaner's `rm` of the log while no request comes, with a kill soon after: the backend sees the log's name go at
// once, not at its next timed look, which never comes here, and writes what the log held into the save before the
// kill can take it.
TEST_F(SaveKilledInPlay, ItsLogDeletedWhileNoRequestComesIsWrittenIntoTheSaveAtOnce) {
  settings.saveWatchGap = std::chrono::hours(1);
  Start();
  LogIn("anna");
  ASSERT_TRUE(Stored(SetGold(2)));
  const fs::path log = file.Save().string() + "-wal";
  ASSERT_GT(fs::file_size(log), 0U) << "The change is in the log alone";

  fs::remove(log);
  std::string notice;
  EXPECT_TRUE(WaitFor([&] { return !(notice += server->TakeSaveNotice()).empty(); }));
  EXPECT_THAT(notice, HasSubstr("Another program deleted " + log.string()));
  KillAndStartAgain();
  EXPECT_EQ(GoldOnDisk(), 2);
}

// The same `rm` of the log with a real kill right behind it, as `rm backend.sqlite-wal; kill -9` gives it: the log has
// no name from the moment it goes, so whatever the backend has not yet written into the save by the kill is lost with
// it. Nothing confirmed may be lost, however soon the kill comes. The backend plays in a child of its own, which asks
// it directly, so that the kill is the system's.
TEST(SaveOfAPlayer, ItsLogDeletedWithAKillRightBehindLosesNothingConfirmed) {
  const support::TemporaryFolder folder;
  const Settings settings = PlayedByAChild(folder);
  const fs::path log = SaveFile(settings.dataDir).Save().string() + "-wal";

  const auto [playing, isStored] = StoreTwoChangesInAChild(settings, [&] {
    std::error_code unknown;
    return fs::file_size(log, unknown) > 0;
  });
  ASSERT_GE(playing, 0);
  if (isStored) fs::remove(log);
  kill(playing, SIGKILL);
  waitpid(playing, nullptr, 0);
  ASSERT_TRUE(isStored) << "The change is stored, and in the log";

  Backend afterAKill(settings);
  EXPECT_EQ(afterAKill.ExportSave(afterAKill.GuestAccount("device")), R"({"role":{"role_data":{"gold":3}}})");
}

// A log deleted by a cleaner while another program reads the save, and the game killed: what was saved since that read
// began is in the log alone, which the read keeps from being copied into the save, and no name reaches the log any
// more. Nothing confirmed may be lost to the kill, whether it comes once the backend has seen the log go or right
// behind the `rm`, before the backend could. The reader only reads, so closing it writes nothing into the save either.
TEST(SaveOfAPlayer, ItsLogDeletedWhileAnotherProgramReadsItLosesNothingConfirmedToAKill) {
  for (const bool isSeenFirst : {true, false}) {
    SCOPED_TRACE(isSeenFirst ? "killed once the backend has seen it" : "killed right behind the rm");
    const support::TemporaryFolder folder;
    const Settings settings = PlayedByAChild(folder);
    const fs::path save = SaveFile(settings.dataDir).Save();
    const fs::path log = save.string() + "-wal";
    std::array<int, 2> told{};
    std::array<int, 2> read{};
    ASSERT_EQ(pipe(told.data()), 0);
    ASSERT_EQ(pipe(read.data()), 0);

    const pid_t playing = fork();
    ASSERT_GE(playing, 0);
    if (playing == 0) {
      close(told[0]);
      close(read[1]);
      TellingPlay play(settings);
      play.Change(2);
      char go = 0;
      if (write(told[1], "a", 1) != 1 || ::read(read[0], &go, 1) != 1) _exit(1);
      play.Change(3);
      play.Change(4);
      if (write(told[1], "b", 1) != 1 || ::read(read[0], &go, 1) != 1) _exit(1);
      play.WaitForRefusal();
      // With its end, as the words may hold line feeds.
      const std::string played = play.Told() + '\0';
      if (write(told[1], played.data(), played.size()) != static_cast<ssize_t>(played.size())) _exit(1);
      while (true) pause();
    }
    close(told[1]);
    close(read[0]);
    const auto awaitChild = [&] {
      char step = 0;
      return ::read(told[0], &step, 1) == 1;
    };
    sqlite3* reader = nullptr;
    const bool isReading =
        awaitChild() && sqlite3_open_v2(save.c_str(), &reader, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_exec(reader, "BEGIN; SELECT count(*) FROM members", nullptr, nullptr, nullptr) == SQLITE_OK;
    const bool isPlayed = isReading && write(read[1], "g", 1) == 1 && awaitChild();
    std::error_code unknown;
    const bool isDeleted = isPlayed && fs::remove(log, unknown);
    std::string played;
    char letter = 0;
    if (isSeenFirst && isDeleted && write(read[1], "g", 1) == 1) {
      while (::read(told[0], &letter, 1) == 1 && letter != '\0') played += letter;
    }
    kill(playing, SIGKILL);
    waitpid(playing, nullptr, 0);
    sqlite3_close(reader);
    close(told[0]);
    close(read[1]);
    ASSERT_TRUE(isDeleted) << "The log deleted while another program reads the save";
    // Until that read has ended, the log cannot be made again, so changes wait, and the player is told why.
    if (isSeenFirst) {
      EXPECT_THAT(played, HasSubstr("2: stored\n3: stored\n4: stored\ntold: Another program has the save " +
                                    save.string() + " open and is reading it"));
    }

    Backend afterAKill(settings);
    EXPECT_EQ(afterAKill.ExportSave(afterAKill.GuestAccount("device")), R"({"role":{"role_data":{"gold":4}}})");
    EXPECT_FALSE(fs::exists(save.string() + "-wal.held")) << "The log's second name is its name again";
  }
}

// What the next start makes of `copy`, written over the save by `cp` and left by a kill beside the log of the game's
// own last changes: it plays neither, keeps the file as `cp` wrote it and the log as it was, and asks, naming both.
void ExpectTheNextStartKeepsTheCopyWrittenOverAndAsks(const Settings& settings, const fs::path& copy) {
  const fs::path save = SaveFile(settings.dataDir).Save();
  const fs::path log = save.string() + "-wal";
  const std::string copyBytes = engine::Files::Read(copy).value();
  const std::string logBytes = engine::Files::Read(log).value_or("");
  ASSERT_GT(logBytes.size(), 0U) << "The kill leaves the log of the game's last changes";
  const fs::path keptAs = settings.dataDir / "backend.replaced-1.sqlite";
  try {
    Backend afterAKill(settings);
    ADD_FAILURE() << "The next start played " << afterAKill.ExportSave(afterAKill.GuestAccount("device"));
  } catch (const MissingSave& missing) {
    EXPECT_THAT(missing.what(), AllOf(HasSubstr("Another program wrote another file over the save, " + save.string()),
                                      HasSubstr("kept as it was, as " + keptAs.string()),
                                      HasSubstr("quit, move " + log.string() +
                                                " out of the folder, then put it in the place of "
                                                "backend.sqlite"),
                                      HasSubstr(copy.string())));
  }
  EXPECT_TRUE(engine::Files::Read(keptAs) == copyBytes) << "What `cp` wrote is kept byte for byte";
  EXPECT_TRUE(engine::Files::Read(log) == logBytes) << "The log is kept as it was";
  EXPECT_FALSE(fs::exists(save));
}

// A copy put back with a real `cp` over the save while the game plays, and the game killed before the watch's next
// look could see it: what the kill leaves is the copy's bytes under the save's name beside the log of the game's own
// last changes, which the database would read into them. The next start plays neither mixed, keeps the copy as it was
// written and the log as it was, and asks, as for a missing save; also when `cp -p` puts back the copy's time.
TEST(SaveOfAPlayer, WrittenOverWithAKillBeforeItIsSeenIsKeptAndNotPlayedMixedWithItsLog) {
  for (const char* cp : {"cp", "cp -p"}) {
    SCOPED_TRACE(cp);
    const support::TemporaryFolder folder;
    const Settings settings = PlayedByAChild(folder);
    const fs::path save = SaveFile(settings.dataDir).Save();
    const fs::path log = save.string() + "-wal";
    const fs::path copy = settings.dataDir / "backend.copy-1.sqlite";
    {
      Backend first(settings);
      first.ImportSave(first.GuestAccount("device"), R"({"role":{"role_data":{"gold":1}}})");
    }

    const auto [playing, isStored] = StoreTwoChangesInAChild(settings, [&] {
      std::error_code unknown;
      return fs::exists(copy, unknown);
    });
    ASSERT_GE(playing, 0);
    const std::string command = std::string(cp) + " " + copy.string() + " " + save.string();
    const bool isCopied = isStored && std::system(command.c_str()) == 0;
    kill(playing, SIGKILL);
    waitpid(playing, nullptr, 0);
    ASSERT_TRUE(isCopied) << "The changes are stored, and the copy of the save from before them written over it";
    ExpectTheNextStartKeepsTheCopyWrittenOverAndAsks(settings, copy);
  }
}

// The copy that the start made is put back with a real `cp` once the game has played on, and the game killed before
// the watch could see it. That copy was made from the save as the last run left it, killed too, with its log: so it
// holds exactly what the log's changes up to that run's last had left in the save, and the log goes on past them with
// this run's. Read with it, the log would undo the copy without a word. The next start keeps the copy as it was
// written and the log as it was, and asks, as for any other file written over the save.
TEST(SaveOfAPlayer, ACopyPutBackThatEndsWhereAChangeInTheLogEndsIsKeptAndAskedAbout) {
  const support::TemporaryFolder folder;
  const Settings settings = PlayedByAChild(folder);
  const fs::path save = SaveFile(settings.dataDir).Save();
  {
    Backend first(settings);
    first.ImportSave(first.GuestAccount("device"), R"({"role":{"role_data":{"gold":1}}})");
  }
  const auto killed = [&](int firstGold, const std::function<bool()>& afterTheChanges) {
    const auto [playing, isStored] = StoreTwoChangesInAChild(
        settings, [] { return true; }, firstGold);
    const bool isDone = playing >= 0 && isStored && afterTheChanges();
    if (playing >= 0) {
      kill(playing, SIGKILL);
      waitpid(playing, nullptr, 0);
    }
    return isDone;
  };
  ASSERT_TRUE(killed(2, [] { return true; })) << "A run that stored gold 2 and 3 is killed";
  const fs::path copy = SaveFile(settings.dataDir).Copies().front();
  ASSERT_TRUE(killed(4,
                     [&] {
                       const fs::path made = SaveFile(settings.dataDir).Copies().front();
                       return made != copy && std::system(("cp " + made.string() + " " + save.string()).c_str()) == 0;
                     }))
      << "The next run stores gold 4 and 5, and the copy that its start made is put back over the save before it is "
         "killed";

  ExpectTheNextStartKeepsTheCopyWrittenOverAndAsks(settings, SaveFile(settings.dataDir).Copies().front());
}

// A kill that comes while a change is copied from the log into the save, between two of its pages, leaves a file that
// holds some of that change as the log does and the rest as it was, written after the log. That is the save's own
// file, which the log read into it makes whole, whether the change is the first since the start or comes after one
// copied whole. No kill from outside can be timed into those microseconds, so the game kills itself there with the
// same SIGKILL, through the disk's seam, once the copy has waited as long as the sync of the log on a real disk makes
// it wait, so that the two writes fall in two ticks of the clock that times them. The next start plays on, asking
// nothing.
TEST(SaveOfAPlayer, KilledBetweenTwoPagesOfAChangeCopiedInPlaysOnAtTheNextStart) {
  // Longer than a page, so that the change spans several.
  const std::string line(3 * 4096, 'm');
  const std::string played = R"({"role":{"role_data":{"gold":3}},"story":{"chapter":{"line":")" + line + R"("}}})";
  for (const int changesBefore : {0, 1}) {
    SCOPED_TRACE(fmt::format("{} changes before it", changesBefore));
    const support::TemporaryFolder folder;
    Settings settings = PlayedByAChild(folder);
    std::string account;
    {
      Backend first(settings);
      account = first.GuestAccount("device");
      first.ImportSave(account, R"({"role":{"role_data":{"gold":1}}})");
    }
    const pid_t playing = fork();
    ASSERT_GE(playing, 0);
    if (playing == 0) {
      const auto disk = std::make_shared<RacingDisk>();
      settings.disk = disk;
      Backend play(settings);
      if (changesBefore > 0) play.ImportSave(account, R"({"role":{"role_data":{"gold":2}}})");
      disk->RaceOnce(Disk::WriteBackMoment::CopyingIn, [disk](const fs::path&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        disk->RaceOnce(Disk::WriteBackMoment::CopyingIn, [](const fs::path&) { kill(getpid(), SIGKILL); });
      });
      play.ImportSave(account, played);
      _exit(0);
    }
    int status = 0;
    waitpid(playing, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "Killed between two pages of the change";

    try {
      Backend afterAKill(settings);
      EXPECT_EQ(afterAKill.ExportSave(account), played);
    } catch (const SaveToReplace& asked) {
      ADD_FAILURE() << "The next start asked: " << asked.what();
    }
    EXPECT_FALSE(fs::exists(settings.dataDir / "backend.replaced-1.sqlite"));
  }
}

// A cleaner that goes on removing other names in the folder after the log, as one that clears many files does: the
// backend writes what the log held into the save at once, not only once the names have stopped going, which a kill
// would not wait for.
TEST_F(SaveKilledInPlay, ItsLogDeletedAmongNamesThatGoOnGoingIsWrittenIntoTheSaveAtOnce) {
  settings.saveWatchGap = std::chrono::hours(1);
  Start();
  LogIn("anna");
  ASSERT_TRUE(Stored(SetGold(2)));
  const fs::path here = settings.dataDir / "cache.tmp";
  const fs::path there = settings.dataDir / "cache.old";
  engine::Files::Write(here, "cached");
  const std::optional<FileIdentity> before = FileIdentity::Of(file.Save());

  std::atomic<bool> isClearing = true;
  std::thread cleaner([&] {
    while (isClearing) {
      fs::rename(here, there);
      fs::rename(there, here);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  });
  fs::remove(file.Save().string() + "-wal");
  // While names go on going, the look waits for them to stop for as long as the watch's gap, an hour here: the save is
  // written within the bound only by what is done at once.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (FileIdentity::Of(file.Save())->modifiedNs == before->modifiedNs && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  KillAndStartAgain();
  isClearing = false;
  cleaner.join();
  EXPECT_EQ(GoldOnDisk(), 2);
}

// The save, or its folder with it, removed as `rm -r` takes it just as the backend, having written a deleted log into
// the save, opens the save again: the disk's seam removes it at that moment, which no real race can be timed to hit.
// The backend keeps what it held until the file there is opened, so it writes the save back whole, once the folder is
// there again, and never plays on in a new empty file or a connection that failed to open.
TEST_F(SaveKilledInPlay, ItsLogDeletedJustAsTheSaveGoesIsWrittenBackWhole) {
  const struct {
    const char* removed;
    bool isFolder;
  } cases[] = {{"the save alone", false}, {"the save's folder", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.removed);
    const std::shared_ptr<RacingDisk> disk = PlayOnARacingDisk();
    ASSERT_TRUE(Stored(SetGold(2)));
    disk->RaceOnce(Disk::WriteBackMoment::OpeningAgain,
                   [&](const fs::path& save) { fs::remove_all(c.isFolder ? save.parent_path() : save); });
    fs::remove(file.Save().string() + "-wal");

    const Json reply = SetGold(3);
    EXPECT_TRUE(Stored(reply)) << reply.dump();
    if (c.isFolder) {
      const Json refused = SetGold(4);
      EXPECT_EQ(refused["code"], Reply::kNotStoredCode);
      EXPECT_THAT(refused["message"].get<std::string>(),
                  AllOf(HasSubstr("Another program removed the save, " + file.Save().string()),
                        HasSubstr("the folder that held it, " + settings.dataDir.string() + ", is gone too")));
      fs::create_directories(settings.dataDir);
      ASSERT_TRUE(WaitForANewFile(std::nullopt));
    }
    const Json written = SetGold(5);
    EXPECT_TRUE(Stored(written));
    EXPECT_THAT(Notice(reply) + Notice(written), HasSubstr("Another program removed the save, "));
    KillAndStartAgain();
    EXPECT_EQ(GoldOnDisk(), 5);
    EXPECT_EQ(Json::parse(SaveText())["story"]["chapter"]["line"], "by the mill");
  }
}

// A copy put back with `mv` just as the backend, having written a deleted log into the save, opens the save again: the
// file under the save's name is another now, so the backend keeps the one that it holds, and its next look keeps the
// copy as it is and writes the save back. Opened in its place, the copy was played on, and whatever was saved since it
// was made was gone.
TEST_F(SaveKilledInPlay, ItsLogDeletedJustAsACopyIsMovedIntoItsPlaceKeepsTheCopyAndWritesTheSaveBack) {
  const std::shared_ptr<RacingDisk> disk = PlayOnARacingDisk();
  const std::string copy = Bytes(LastCopy());
  ASSERT_TRUE(Stored(Json::parse(Transact(R"({"g":"story","b":"diary","c":{"text":"since the copy"}})").body)));
  disk->RaceOnce(Disk::WriteBackMoment::OpeningAgain, [&](const fs::path&) { MoveIntoPlace(copy); });
  fs::remove(file.Save().string() + "-wal");

  std::string notice = Notice(SetGold(3));
  const fs::path keptAs = settings.dataDir / "backend.replaced-1.sqlite";
  ASSERT_TRUE(WaitFor([&] { return fs::exists(keptAs); }));
  notice += Notice(SetGold(4));
  EXPECT_THAT(notice, HasSubstr("Another program put another file in the place of the save, " + file.Save().string()));
  EXPECT_THAT(notice, HasSubstr("kept as it was, as " + keptAs.string()));
  EXPECT_TRUE(Bytes(keptAs) == copy);
  KillAndStartAgain();
  EXPECT_EQ(GoldOnDisk(), 4);
  EXPECT_EQ(Json::parse(SaveText())["story"]["diary"]["text"], "since the copy");
}

// A session that writes more than the backend holds in memory before the log goes into the save: what it let go of
// is read from the file again when it is written back, and another program's bytes are there now. Either the save
// written back is the one that was played, or both files are kept and nothing more is saved into either.
TEST_F(SaveKilledInPlay, WrittenInPlaceIsNeverPlayedOnMixedWithWhatTheBackendHeld) {
  const std::string older = CopyOlderThanTheSave();
  server.reset();
  Start();
  LogIn("anna");
  for (int i = 0; i < 3; ++i) {
    const std::string page(1 << 20, static_cast<char>('a' + i));
    Transact(R"({"g":"story","b":"diary)" + std::to_string(i) + R"(","c":{"text":")" + page + R"("}})");
  }

  WriteInPlace(older);
  const fs::path keptAs = settings.dataDir / "backend.replaced-1.sqlite";
  ASSERT_TRUE(WaitFor([&] { return fs::exists(keptAs); }));
  EXPECT_TRUE(Bytes(keptAs) == older);
  const fs::path heldAs = settings.dataDir / "backend.held-1.sqlite";
  if (!fs::exists(heldAs)) {
    EXPECT_THAT(Notice(Call("IsOnline")), HasSubstr("with nothing lost"));
    EXPECT_EQ(GoldOnDisk(), 2) << "The save written back holds the older file's gold";
    KillAndStartAgain();
    EXPECT_EQ(GoldOnDisk(), 2);
    EXPECT_EQ(Json::parse(SaveText())["story"]["diary2"]["text"], std::string(1 << 20, 'c'));
    return;
  }
  const Json refused = SetGold(3);
  EXPECT_EQ(refused["code"], Reply::kNotStoredCode);
  EXPECT_EQ(refused["untilRestart"], true);
  EXPECT_THAT(refused["message"].get<std::string>(),
              AllOf(HasSubstr("cannot be told apart"), HasSubstr("as it was, as " + keptAs.string()),
                    HasSubstr("what the game held, as " + heldAs.string())));
  EXPECT_FALSE(fs::exists(file.Save()));
  server.reset();
  EXPECT_THROW(Start(), MissingSave) << "The next start plays neither without the player's word";
}

// A copy put back with `cp` while a change larger than what the backend holds in memory is being saved: the pages of
// the save that the change pushed out of memory can only be read again from the file, whose bytes are the copy's now.
// The write-back cannot tell them apart, so both are kept, nothing more is saved, and the next start asks. The write is
// a real one into the file that the backend has open, made once the change has spilt megabytes into the log.
TEST_F(SaveKilledInPlay, WrittenInPlaceWhileAChangeLargerThanWhatItHoldsIsSavedKeepsBoth) {
  const std::string older = CopyOlderThanTheSave();
  const fs::path log = file.Save().string() + "-wal";
  // The backend holds 2 MB of a save this small; a request carries at most 8.
  constexpr std::uintmax_t kSpilt = 3 << 20;
  std::atomic<bool> isSaved = false;
  std::thread saving([&] {
    Transact(R"({"g":"story","b":"diary","c":{"text":")" + std::string(7 << 20, 'd') + R"("}})");
    isSaved = true;
  });
  std::error_code unknown;
  while (!isSaved && (fs::file_size(log, unknown) <= kSpilt || unknown)) std::this_thread::yield();
  const bool isSpilling = !isSaved;
  if (isSpilling) WriteInPlace(older);
  saving.join();
  ASSERT_TRUE(isSpilling) << "The change was saved before the copy was written";

  const fs::path keptAs = settings.dataDir / "backend.replaced-1.sqlite";
  const fs::path heldAs = settings.dataDir / "backend.held-1.sqlite";
  ASSERT_TRUE(WaitFor([&] { return fs::exists(heldAs); }));
  EXPECT_TRUE(Bytes(keptAs) == older);
  const Json refused = SetGold(3);
  EXPECT_EQ(refused["code"], Reply::kNotStoredCode);
  EXPECT_EQ(refused["untilRestart"], true);
  EXPECT_THAT(
      refused["message"].get<std::string>(),
      AllOf(HasSubstr("Another program wrote another file over the save"), HasSubstr("cannot be told apart"),
            HasSubstr("as it was, as " + keptAs.string()), HasSubstr("what the game held, as " + heldAs.string())));
  EXPECT_FALSE(fs::exists(file.Save()));
  server.reset();
  EXPECT_TRUE(Bytes(keptAs) == older);
  EXPECT_THROW(Start(), MissingSave) << "The next start plays neither without the player's word";
}

// The game closed right after, before the watch's next look: closing writes the log into the file, so the file is
// looked at once more first, and what was written there is kept rather than written into.
TEST_F(SaveKilledInPlay, WrittenInPlaceJustBeforeTheGameClosesIsKept) {
  const std::string older = CopyOlderThanTheSave();

  WriteInPlace(older);
  server.reset();
  EXPECT_TRUE(Bytes(settings.dataDir / "backend.replaced-1.sqlite") == older);
  ASSERT_NO_THROW(Start());
  LogIn("anna");
  EXPECT_EQ(GoldOnDisk(), 2);
}

// A copy put back with `cp` just before the game closes is seen only by the closing look, after the last reply went
// out: the next start tells it once, in words that are true as it is read then, of a game that has closed since, and
// `fernhollow-backend` says it on stderr.
TEST_F(SaveKilledInPlay, WrittenInPlaceJustBeforeTheGameClosesIsToldAtTheNextStart) {
  const std::string older = CopyOlderThanTheSave();
  const fs::path copy = folder.Path() + "/restored.sqlite";
  engine::Files::Write(copy, older);
  const fs::path keptAs = settings.dataDir / "backend.replaced-1.sqlite";
  const fs::path note = settings.dataDir / "backend.untold.txt";
  const auto toldOfTheCopy = AllOf(
      HasSubstr("wrote another file over the save, " + file.Save().string() + ", when the game was last played"),
      HasSubstr("as " + keptAs.string()), HasSubstr("The save was then written again from what"),
      HasSubstr("held, with nothing lost: it is the save played now"), HasSubstr("To play from " + keptAs.string()),
      Not(HasSubstr("while the game was playing")), Not(HasSubstr("goes on in it")), Not(HasSubstr("holds")));

  ASSERT_EQ(std::system(("cp " + copy.string() + " " + file.Save().string()).c_str()), 0);
  server.reset();
  ASSERT_TRUE(Bytes(keptAs) == older);

  for (const bool isGame : {true, false}) {
    SCOPED_TRACE(isGame ? "the game" : "fernhollow-backend");
    ASSERT_TRUE(fs::exists(note));
    std::string told;
    if (isGame) {
      ASSERT_NO_THROW(Start());
      told = server->TakeSaveNotice();
      server.reset();
    } else {
      // What it says comes before the start configuration, which a loaded machine may take many seconds to reach.
      support::Child backend = support::Child::Start({support::BuildFolder() + "/fernhollow-backend", "--data-dir",
                                                      settings.dataDir, "--content-dir", settings.contentDir});
      std::optional<std::string> line;
      while ((line = backend.ReadLine(std::chrono::seconds(60))) && !line->starts_with("{")) told += *line + "\n";
      ASSERT_TRUE(line) << "fernhollow-backend gave no start configuration, after: " << told;
    }
    EXPECT_THAT(told, toldOfTheCopy);
    EXPECT_FALSE(fs::exists(note));
    EXPECT_TRUE(Bytes(keptAs) == older);

    Start();
    EXPECT_EQ(server->TakeSaveNotice(), "") << "Told once";
    server.reset();
    // Left as the close left it, for the other program to tell.
    engine::Files::Write(note, told.substr(told.find("Another program")));
  }
}

// The other notices that a closing look may leave untold, of the log deleted or the save's folder moved just before the
// game closed, are told at the next start in its words too: what the game did then, not what it goes on doing.
TEST_F(SaveKilledInPlay, LogDeletedOrFolderMovedJustBeforeTheGameClosesIsToldAtTheNextStartInItsWords) {
  const fs::path was = settings.dataDir;
  const fs::path moved = folder.Path() + "/moved";
  const struct {
    const char* done;
    std::function<void()> doIt;
    fs::path startAt;
    std::vector<std::string> told;
  } cases[] = {
      {"the log deleted",
       [&] { fs::remove(file.Save().string() + "-wal"); },
       was,
       {"Another program deleted " + file.Save().string() + "-wal", "when the game was last played",
        "was then written into the save", "the log and its index were made again"}},
      {"the folder moved",
       [&] { fs::rename(was, moved); },
       moved,
       {"The folder " + was.string() + ", with the save in it, was moved to " + moved.string() +
            " when the game was last played",
        "The game went on saving there, with nothing lost", "A start at " + was.string() + " plays on from it only"}},
  };
  int gold = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.done);
    ASSERT_TRUE(Stored(SetGold(++gold)));
    c.doIt();
    server.reset();

    settings.dataDir = c.startAt;
    file = SaveFile(c.startAt);
    ASSERT_NO_THROW(Start());
    const std::string told = server->TakeSaveNotice();
    for (const std::string& words : c.told) EXPECT_THAT(told, HasSubstr(words));
    EXPECT_THAT(told, AllOf(Not(HasSubstr("while the game was playing")), Not(HasSubstr("goes on")),
                            Not(HasSubstr("makes nothing")), Not(HasSubstr("has been written"))));
    LogIn("anna");
    EXPECT_EQ(GoldOnDisk(), gold);
  }
}

// A notice that the game took in its last frames and closed before it could show, as of a save removed just before the
// window closed, is handed back and told at the next start, in that start's words, where it was told to no one. So is
// each of several, and one of those that the last run's note held.
TEST_F(SaveKilledInPlay, ANoticeTakenButNeverShownIsToldAtTheNextStart) {
  const std::string save = file.Save().string();
  fs::remove(save);
  std::string taken;
  ASSERT_TRUE(WaitFor([&] { return !(taken += server->TakeSaveNotice()).empty(); }));
  ASSERT_THAT(taken, HasSubstr("while the game was playing"));
  server->GiveBackSaveNotices({taken});
  server.reset();

  Start();
  const std::string told = server->TakeSaveNotice();
  EXPECT_THAT(told, AllOf(HasSubstr("Another program removed the save, " + save + ", when the game was last played"),
                          HasSubstr("it is the save played now"), Not(HasSubstr("while the game was playing"))));

  // Taken again at this start, from the note, and given back unshown as the game splits it, a notice at a time.
  server->GiveBackSaveNotices({told});
  server.reset();
  Start();
  EXPECT_EQ(server->TakeSaveNotice(), told);
  server.reset();
  Start();
  EXPECT_EQ(server->TakeSaveNotice(), "") << "Told once";
}

// A storm of copies put back with `cp` while the game plays: every file that a write-back keeps beside the save, the
// log that the file written over left under the save's name too, is named in what the player is told, and the game
// plays on with nothing lost.
TEST_F(SaveKilledInPlay, EveryFileKeptInAStormOfCopiesIsNamed) {
  const fs::path copy = folder.Path() + "/restored.sqlite";
  engine::Files::Write(copy, CopyOlderThanTheSave());
  std::string told;
  int gold = 2;
  for (int time = 0; time < 10; ++time) {
    ASSERT_EQ(std::system(("cp " + copy.string() + " " + file.Save().string()).c_str()), 0);
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
    while (std::chrono::steady_clock::now() < until) {
      const Json reply = SetGold(++gold);
      ASSERT_TRUE(Stored(reply)) << reply.dump();
      told += Notice(reply);
      std::this_thread::sleep_for(std::chrono::milliseconds(30));
    }
  }
  // A loaded machine may have let no change through since the last copy: the next one meets it.
  const Json last = SetGold(++gold);
  ASSERT_TRUE(Stored(last)) << last.dump();
  told += Notice(last);

  int keptLogs = 0;
  std::vector<std::string> unnamed;
  const auto isEveryKeptFileNamed = [&] {
    told += server->TakeSaveNotice();
    keptLogs = 0;
    unnamed.clear();
    for (const fs::directory_entry& entry : fs::directory_iterator(settings.dataDir)) {
      const std::string name = entry.path().filename().string();
      if (name.find("replaced-") == std::string::npos && name.find("log-without-save-") == std::string::npos) continue;
      keptLogs += name.find("log-without-save-") != std::string::npos;
      if (told.find(entry.path().string()) == std::string::npos) unnamed.push_back(entry.path().string());
    }
    return unnamed.empty();
  };
  // What the watch saw on its own is told at its next look.
  EXPECT_TRUE(WaitFor(isEveryKeptFileNamed)) << "named in no notice: " << testing::PrintToString(unnamed);
  EXPECT_GT(keptLogs, 0) << "A log holding the backend's changes is left under the save's name by each write-back";
  KillAndStartAgain();
  EXPECT_EQ(GoldOnDisk(), gold);
}

// A player restoring a copy onto a full disk, with `cp`, which writes it into the file that the backend has open, or
// with `mv`, which puts it in the save's place, or a program that changes a few bytes inside the save, as `dd` does:
// there is no room to write the save back. What is there then is kept at once, byte for byte, by a rename, which needs
// no room, so that it is never read with the log that the backend's own file left under the save's name: not once room
// comes and the save is written back, nor when the game is closed first.
struct PutBackOnAFullDisk {
  enum class Way { WrittenInPlace, MovedIntoPlace, ChangedInside };

  const char* name;
  Way way;
  const char* toldAsDone;
  const char* toldAsKept;

  friend void PrintTo(const PutBackOnAFullDisk& way, std::ostream* out) { *out << way.name; }
};

class SaveOverwrittenOnAFullDisk : public SaveKilledInPlay, public testing::WithParamInterface<PutBackOnAFullDisk> {
 protected:
  ~SaveOverwrittenOnAFullDisk() override { server.reset(); }

  // Puts the copy that the last start made in the save's place once the disk is full, or changes bytes inside the save,
  // and waits for the game to be told, with no request. `older` is then what stands under the save's name. False where
  // no small disk can be mounted.
  bool PutTheCopyBackOnAFullDisk() {
    using enum PutBackOnAFullDisk::Way;
    if (!PlayOnASmallDisk(disk, "4m")) return false;
    older = CopyOlderThanTheSave();
    // A file moved into place is on the disk before it fills.
    const fs::path moved = settings.dataDir / "restored";
    if (GetParam().way == MovedIntoPlace) engine::Files::Write(moved, older);
    disk.Fill();
    switch (GetParam().way) {
      case WrittenInPlace: WriteInPlace(older); break;
      case MovedIntoPlace: fs::rename(moved, file.Save()); break;
      case ChangedInside:
        // Past the header, which a file written over would bring with it.
        WriteOver("dd", 2000);
        older = Bytes(file.Save());
        break;
    }
    EXPECT_TRUE(WaitFor([&] {
      const std::optional<SaveRefusal> refusal = server->TakeSaveRefusal();
      if (refusal) told = refusal->words;
      return !told.empty();
    }));
    keptAs = settings.dataDir / "backend.replaced-1.sqlite";
    return true;
  }

  support::SmallDisk disk;
  std::string older;
  std::string told;
  fs::path keptAs;
};

INSTANTIATE_TEST_SUITE_P(Ways, SaveOverwrittenOnAFullDisk,
                         testing::Values(PutBackOnAFullDisk{"WrittenInPlace", PutBackOnAFullDisk::Way::WrittenInPlace,
                                                            "wrote another file over the save", "What it wrote there"},
                                         PutBackOnAFullDisk{"MovedIntoPlace", PutBackOnAFullDisk::Way::MovedIntoPlace,
                                                            "put another file in the place of the save",
                                                            "The file that it put there"},
                                         PutBackOnAFullDisk{"ChangedInside", PutBackOnAFullDisk::Way::ChangedInside,
                                                            "changed bytes inside the save", "The file as it left it"}),
                         [](const testing::TestParamInfo<PutBackOnAFullDisk>& way) { return way.param.name; });

TEST_P(SaveOverwrittenOnAFullDisk, IsKeptAtOnceAndTheSaveWrittenBackOnceThereIsRoom) {
  if (!PutTheCopyBackOnAFullDisk()) {
    GTEST_SKIP() << "No small file system can be mounted here: " << std::strerror(errno);
  }
  EXPECT_THAT(told,
              AllOf(HasSubstr(std::string("Another program ") + GetParam().toldAsDone + ", " + file.Save().string()),
                    HasSubstr("there is no room for it on the disk"),
                    HasSubstr(std::string(GetParam().toldAsKept) + " is kept as it was, as " + keptAs.string()),
                    HasSubstr("quitting before then loses what was played since the game started")));
  EXPECT_TRUE(Bytes(keptAs) == older);
  EXPECT_FALSE(fs::exists(file.Save()));
  EXPECT_EQ(SetGold(3)["code"], Reply::kNotStoredCode);

  disk.MakeRoom();
  const Json reply = SetGold(4);
  EXPECT_TRUE(Stored(reply));
  EXPECT_THAT(Notice(reply), AllOf(HasSubstr(std::string("Another program ") + GetParam().toldAsDone),
                                   HasSubstr("kept as it was, as " + keptAs.string()), HasSubstr("with nothing lost")));
  EXPECT_TRUE(Bytes(keptAs) == older);
  ExpectTheNextStartPlaysOnWithGold(4);
}

// Closing writes nothing into the kept file and leaves no file beside the log, so the next start asks, as for a save
// removed, and plays neither file mixed with the log.
TEST_P(SaveOverwrittenOnAFullDisk, IsKeptAtOnceWhenTheGameClosesBeforeThereIsRoom) {
  if (!PutTheCopyBackOnAFullDisk()) {
    GTEST_SKIP() << "No small file system can be mounted here: " << std::strerror(errno);
  }
  server.reset();
  EXPECT_TRUE(Bytes(keptAs) == older);
  EXPECT_FALSE(fs::exists(file.Save()));

  disk.MakeRoom();
  try {
    Start();
    ADD_FAILURE() << "The next start played without asking";
  } catch (const MissingSave& missing) {
    const std::string kept =
        "another program wrote over the save, or put in its place, while the game was playing is "
        "kept as it was, as " +
        keptAs.string() + ".";
    // Bytes changed inside leave a damaged file, which is named but not offered.
    if (GetParam().way == PutBackOnAFullDisk::Way::ChangedInside) {
      EXPECT_THAT(missing.what(), AllOf(HasSubstr(kept + " It is damaged."), Not(HasSubstr("To play from it"))));
    } else {
      EXPECT_THAT(missing.what(), HasSubstr(kept + " To play from it instead, quit, move " + file.Save().string() +
                                            "-wal out of the folder, then put it in the place of backend.sqlite."));
    }
  }
  EXPECT_TRUE(Bytes(keptAs) == older);
}

// The first refusal that the watch tells with changes kept again since the start, within `seconds`; nothing when none
// comes.
std::optional<SaveRefusal> KeptAgainWithin(Backend& server, std::chrono::seconds seconds) {
  const auto end = std::chrono::steady_clock::now() + seconds;
  while (std::chrono::steady_clock::now() < end) {
    const std::optional<SaveRefusal> taken = server.TakeSaveRefusal();
    if (taken && taken->keptAgain > 0) return taken;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return std::nullopt;
}

// Marks a file immutable, as `chattr +i` does, or takes the mark away; only root may. False, with errno set, where the
// system or the disk does not let it.
bool MarkImmutable(const fs::path& path, bool isImmutable) {
  const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return false;
  int flags = 0;
  bool isDone = ioctl(descriptor, FS_IOC_GETFLAGS, &flags) == 0;
  flags = isImmutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
  isDone = isDone && ioctl(descriptor, FS_IOC_SETFLAGS, &flags) == 0;
  const int error = errno;
  close(descriptor);
  errno = error;
  return isDone;
}

// The save and its log, or the save alone, marked so that nothing may write them, for real, as long as it lives.
class WritesRefused {
 public:
  explicit WritesRefused(const fs::path& save, bool isLogToo = true)
      : _files{save, isLogToo ? fs::path(save.string() + "-wal") : save},
        _isMarked(MarkImmutable(_files[0], true) && MarkImmutable(_files[1], true)) {}
  ~WritesRefused() { TakeAway(); }
  WritesRefused(const WritesRefused&) = delete;
  WritesRefused& operator=(const WritesRefused&) = delete;

  bool IsMarked() const { return _isMarked; }
  void TakeAway() {
    for (const fs::path& file : _files) MarkImmutable(file, false);
  }

 private:
  std::array<fs::path, 2> _files;
  bool _isMarked = false;
};

// A change that the save's own file refused (marked so that nothing may write it, for real) waits for the backend's
// word: the refusal says that it will be told, the watch tells nothing while the file still refuses writes, however
// often it looks, and tells it at its first look once the file takes them, when the next change is kept.
TEST_F(SaveInPlay, AChangeThatItsFileRefusedIsToldKeptAgainOnlyOnceTheFileTakesWrites) {
  WritesRefused refusing(file.Save());
  if (!refusing.IsMarked()) GTEST_SKIP() << "No file can be marked immutable here: " << std::strerror(errno);

  const Json refused = SetGold(2);
  EXPECT_EQ(refused["code"], Reply::kNotStoredCode);
  EXPECT_EQ(refused.value("toldWhenKept", false), true);
  EXPECT_FALSE(refused.contains("untilRestart"));
  const std::string save = file.Save().string();
  EXPECT_THAT(refused.value("message", ""),
              AllOf(HasSubstr("The save " + save + " is marked so that nothing may change it"),
                    HasSubstr("sudo chattr -i -a " + save + " " + save + "-wal"), Not(HasSubstr("chmod"))));
  EXPECT_FALSE(KeptAgainWithin(*server, std::chrono::seconds(4))) << "Told while the file still refuses writes";

  refusing.TakeAway();
  const std::optional<SaveRefusal> told = KeptAgainWithin(*server, std::chrono::seconds(30));
  ASSERT_TRUE(told) << "Never told that changes are kept again";
  EXPECT_EQ(*told, SaveRefusal{.keptAgain = 1});
  EXPECT_TRUE(Stored(SetGold(2)));
  EXPECT_EQ(Json::parse(SaveText())["role"]["role_data"]["gold"], 2);
}

// The save alone marked so that nothing may change it, for real, its log still writable: a change is refused in the
// words of the mark, where the log alone took it and the save's file never did, and a kill then, with the mark taken
// away after it (which moves the file's change time past the log's), left a start that took the save for a file
// written over, set it aside and offered a copy without the confirmed change. Nothing confirmed is lost: the next
// start plays the last change kept, without a box, and the refused one is kept once the mark is gone.
TEST_F(SaveKilledInPlay, AChangeWhileTheSaveAloneIsMarkedIsRefusedAndTheNextStartPlaysWhatWasConfirmed) {
  ASSERT_TRUE(Stored(SetGold(2)));
  fs::path left;
  {
    WritesRefused refusing(file.Save(), /*isLogToo=*/false);
    if (!refusing.IsMarked()) GTEST_SKIP() << "No file can be marked immutable here: " << std::strerror(errno);
    const Json refused = SetGold(3);
    const std::string save = file.Save().string();
    EXPECT_EQ(refused["code"], Reply::kNotStoredCode) << "Confirmed while the save could not take it";
    EXPECT_THAT(refused.value("message", ""),
                AllOf(HasSubstr("The save " + save + " is marked so that nothing may change it"),
                      HasSubstr("sudo chattr -i -a " + save)));
    left = LeftByAKill();
    // The mark put on and taken away, as on the save that the kill left, moves its change time past its log's.
    ASSERT_TRUE(MarkImmutable(left / file.Save().filename(), true));
    ASSERT_TRUE(MarkImmutable(left / file.Save().filename(), false));
  }
  const std::optional<SaveRefusal> told = KeptAgainWithin(*server, std::chrono::seconds(30));
  EXPECT_TRUE(told) << "Never told that changes are kept again once the mark was gone";
  if (told) {
    EXPECT_TRUE(Stored(SetGold(3)));
    EXPECT_EQ(GoldOnDisk(), 3);
  }

  StartAgainIn(left);
  EXPECT_EQ(GoldOnDisk(), 2);
  EXPECT_FALSE(fs::exists(left / "backend.replaced-1.sqlite"));
}

// A disk that the system turned read-only after an error, for real, refuses every change until it is checked: the
// watch never tells that changes are kept again, so the game sends nothing more to be refused.
TEST_F(SaveInPlay, AChangeOnADiskTurnedReadOnlyIsNeverToldKeptAgain) {
  support::LoopDisk disk;
  if (!disk.Mount(folder.Path() + "/turning", "ext4") || !disk.CanTurnReadOnly())
    GTEST_SKIP() << "No disk that turns read-only can be made here";
  settings.dataDir = disk.Path() + "/data";
  file = SaveFile(settings.dataDir);
  Start();
  LogIn("anna");
  ASSERT_TRUE(Stored(SetGold(2)));

  disk.TurnReadOnly();
  const Json refused = SetGold(3);
  EXPECT_EQ(refused["code"], Reply::kNotStoredCode);
  EXPECT_EQ(refused.value("toldWhenKept", false), true);
  EXPECT_THAT(refused.value("message", ""), HasSubstr("make the disk mounted at " + disk.Path() + " writable again"));
  EXPECT_FALSE(KeptAgainWithin(*server, std::chrono::seconds(5)));
  server.reset();
}

// A full disk, for real, given room again: told at the first look after, and not before.
TEST_F(SaveInPlay, AChangeOnAFullDiskIsToldKeptAgainOnceThereIsRoom) {
  support::SmallDisk disk;
  if (!PlayOnASmallDisk(disk, "4m"))
    GTEST_SKIP() << "No small file system can be mounted here: " << std::strerror(errno);
  ASSERT_TRUE(Stored(SetGold(2)));

  disk.Fill();
  const Json refused = SetGold(3);
  EXPECT_EQ(refused["code"], Reply::kNotStoredCode);
  EXPECT_EQ(refused.value("toldWhenKept", false), true);
  EXPECT_FALSE(KeptAgainWithin(*server, std::chrono::seconds(4))) << "Told while the disk has no room";

  disk.MakeRoom();
  EXPECT_TRUE(KeptAgainWithin(*server, std::chrono::seconds(30))) << "Never told that changes are kept again";
  EXPECT_TRUE(Stored(SetGold(3)));
  server.reset();
}

}  // namespace
}  // namespace backend
