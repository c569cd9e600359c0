// The save's folder, or the folder around it, moved as a whole on its disk while the backend holds the save open, as
// `mv` does: the open file goes with it.
#include <fcntl.h>
#include <gmock/gmock.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "backend/Exchange.h"
#include "backend/FolderMove.h"
#include "backend/SaveFile.h"
#include "tests/backend/BackendFixture.h"
#include "tests/backend/RacingDisk.h"

namespace backend {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

class FolderMoved : public BackendFixture {
 protected:
  Json SetGold(int gold) {
    return Json::parse(Transact(R"({"g":"role","b":"role_data","c":{"gold":)" + std::to_string(gold) + "}}").body);
  }

  // A new backend on `saveFolder`, signed in as the same player.
  void StartAt(const fs::path& saveFolder) {
    server.reset();
    settings.dataDir = saveFolder;
    Start();
    LogIn("anna");
  }

  int Gold() { return Json::parse(SaveText())["role"]["role_data"]["gold"]; }
};

TEST_F(FolderMoved, TheSaveGoesOnWhereItsFolderWentAndALaterStartAtTheOldNameSaysWhere) {
  const fs::path game = folder.Path() + "/game";
  const struct {
    const char* moved;
    fs::path saveFolder;
    fs::path from;
    fs::path to;
  } cases[] = {
      {"the save's own folder renamed", game / "backend", game / "backend", game / "backend.old"},
      {"the folder around it moved elsewhere", game / "backend", game, fs::path(folder.Path()) / "elsewhere/game"},
  };
  int gold = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.moved);
    fs::remove_all(game);
    fs::remove_all(folder.Path() + "/elsewhere");
    StartAt(c.saveFolder);
    ASSERT_EQ(SetGold(++gold)["success"], true);

    fs::create_directories(c.to.parent_path());
    fs::rename(c.from, c.to);
    const Json reply = SetGold(++gold);
    EXPECT_EQ(reply["success"], true) << reply.dump();
    EXPECT_THAT(
        reply.value("saveNotice", ""),
        AllOf(HasSubstr("The folder " + c.from.string() + ", with the save in it, was moved to " + c.to.string()),
              HasSubstr("goes on saving there, with nothing lost"), Not(HasSubstr("mkdir"))));
    EXPECT_EQ(SetGold(++gold).value("saveNotice", ""), "");
    EXPECT_FALSE(fs::exists(c.from)) << "Nothing is made at the old name";
    EXPECT_EQ(engine::Files::Read(c.from.string() + ".moved-to"), c.to.string() + "\n");

    const fs::path movedSave = c.saveFolder == c.from ? c.to : c.to / c.saveFolder.lexically_relative(c.from);
    StartAt(movedSave);
    EXPECT_EQ(Gold(), gold) << "Every change made after the move is in the moved save";

    server.reset();
    settings.dataDir = c.saveFolder;
    try {
      Start();
      ADD_FAILURE() << "A start at the old name began a new game";
    } catch (const MovedSave& moved) {
      EXPECT_THAT(moved.what(), AllOf(HasSubstr("There is no save in the folder " + c.saveFolder.string()),
                                      HasSubstr("the folder " + c.from.string() +
                                                ", with the save in it, was moved to " + c.to.string()),
                                      HasSubstr("The save is there, as " + SaveFile(movedSave).Save().string())));
      EXPECT_THAT(moved.ByHand(), AllOf(HasSubstr("move " + c.to.string() + " back to " + c.from.string()),
                                        HasSubstr("remove " + c.from.string() + ".moved-to")));
      EXPECT_EQ(moved.Choices(), std::vector{Replacement::NewGame});
    }
    EXPECT_FALSE(fs::exists(SaveFile(c.saveFolder).Save()));
  }
}

// The data folder moved on again in play: each move is told from where the save was at the start, which is where a
// later start looks for it, so that the note there names where the farm is now and no note is left at a name between.
TEST_F(FolderMoved, MovedAgainInPlayIsToldAndNotedFromWhereTheGameStarted) {
  const fs::path game = folder.Path() + "/game";
  const fs::path saveFolder = game / "backend";
  const fs::path first = folder.Path() + "/first";
  const fs::path second = folder.Path() + "/second";
  StartAt(saveFolder);
  ASSERT_EQ(SetGold(1)["success"], true);
  fs::rename(game, first);
  ASSERT_EQ(SetGold(2)["success"], true);
  fs::rename(first, second);

  const Json reply = SetGold(3);
  EXPECT_EQ(reply["success"], true) << reply.dump();
  EXPECT_THAT(reply.value("saveNotice", ""),
              AllOf(HasSubstr("The folder " + game.string() + ", with the save in it, was moved to " + second.string()),
                    HasSubstr("move it back to " + game.string())));
  EXPECT_EQ(engine::Files::Read(game.string() + ".moved-to"), second.string() + "\n");
  EXPECT_FALSE(fs::exists(first.string() + ".moved-to"));

  server.reset();
  settings.dataDir = saveFolder;
  try {
    Start();
    ADD_FAILURE() << "A start at the old name began a new game";
  } catch (const MovedSave& moved) {
    EXPECT_THAT(moved.what(), HasSubstr("The save is there, as " + SaveFile(second / "backend").Save().string()));
  }
  StartAt(second / "backend");
  EXPECT_EQ(Gold(), 3);

  // Moved on and then back to where this start found it, it is where it was.
  fs::rename(second, first);
  ASSERT_EQ(SetGold(4)["success"], true);
  fs::rename(first, second);
  ASSERT_EQ(SetGold(5)["success"], true);
  EXPECT_FALSE(fs::exists(second.string() + ".moved-to"));
  StartAt(second / "backend");
  EXPECT_EQ(Gold(), 5);
}

// The data folder moved in play and then its `backend/` renamed too: the second move is noted inside the first's new
// place, and a later start at the old name follows both notes to the farm, and says how to take both moves back.
TEST_F(FolderMoved, ALaterStartFollowsEveryNoteToWhereTheSaveWent) {
  const fs::path game = folder.Path() + "/game";
  const fs::path elsewhere = folder.Path() + "/elsewhere";
  StartAt(game / "backend");
  ASSERT_EQ(SetGold(1)["success"], true);
  fs::rename(game, elsewhere);
  ASSERT_EQ(SetGold(2)["success"], true);
  fs::rename(elsewhere / "backend", elsewhere / "renamed");
  const Json reply = SetGold(3);
  ASSERT_EQ(reply["success"], true) << reply.dump();
  EXPECT_THAT(reply.value("saveNotice", ""), HasSubstr("was moved to " + (elsewhere / "renamed").string()));

  server.reset();
  settings.dataDir = game / "backend";
  try {
    Start();
    ADD_FAILURE() << "A start at the old name began a new game";
  } catch (const MovedSave& moved) {
    EXPECT_THAT(
        moved.what(),
        AllOf(
            HasSubstr("the folder " + game.string() + ", with the save in it, was moved to " + elsewhere.string()),
            HasSubstr("Then " + (elsewhere / "backend").string() + " was moved to " + (elsewhere / "renamed").string()),
            HasSubstr("The save is there, as " + (elsewhere / "renamed/backend.sqlite").string()),
            Not(HasSubstr("moved again"))));
    EXPECT_THAT(moved.ByHand(),
                HasSubstr("move " + (elsewhere / "renamed").string() + " back to " + (elsewhere / "backend").string() +
                          ", then " + elsewhere.string() + " back to " + game.string()));
  }
  EXPECT_FALSE(fs::exists(game)) << "Nothing is made at the old name";

  // Taken back as the words say, the farm plays on where it started, with every change.
  fs::rename(elsewhere / "renamed", elsewhere / "backend");
  fs::rename(elsewhere, game);
  StartAt(game / "backend");
  EXPECT_EQ(Gold(), 3);
  EXPECT_FALSE(fs::exists(game.string() + ".moved-to"));
}

// The folder moved a second time just as the backend opens the save where the first move took it: the disk's seam moves
// it at that moment, which no real race can be timed to hit. The backend keeps what it held until the save is opened
// where it is, follows it to the second place, and makes nothing at either earlier name.
TEST_F(FolderMoved, MovedAgainJustAsItIsFollowedGoesOnWhereItWentLast) {
  const auto disk = std::make_shared<RacingDisk>();
  settings.disk = disk;
  const fs::path first = folder.Path() + "/first";
  const fs::path second = folder.Path() + "/second";
  StartAt(settings.dataDir);
  ASSERT_EQ(SetGold(1)["success"], true);
  disk->RaceOnce(Disk::WriteBackMoment::OpeningAgain, [&](const fs::path&) { fs::rename(first, second); });
  fs::rename(settings.dataDir, first);

  const Json reply = SetGold(2);
  EXPECT_EQ(reply["success"], true) << reply.dump();
  const Json next = SetGold(3);
  EXPECT_EQ(next["success"], true) << next.dump();
  EXPECT_THAT(reply.value("saveNotice", "") + next.value("saveNotice", ""),
              HasSubstr("with the save in it, was moved to " + second.string()));
  EXPECT_FALSE(fs::exists(first));
  EXPECT_FALSE(fs::exists(SaveFile(settings.dataDir).Save()));
  StartAt(second);
  EXPECT_EQ(Gold(), 3) << "Every change is in the save where the folder went last";
}

// The folder moved just as the backend, having written a log that a cleaner deleted into the save, opens the save
// again: the save is followed to where the folder went, and no folder is asked for at the old name.
TEST_F(FolderMoved, MovedJustAsADeletedLogIsWrittenInIsFollowed) {
  const auto disk = std::make_shared<RacingDisk>();
  settings.disk = disk;
  const fs::path moved = folder.Path() + "/moved";
  StartAt(settings.dataDir);
  ASSERT_EQ(SetGold(1)["success"], true);
  disk->RaceOnce(Disk::WriteBackMoment::OpeningAgain, [&](const fs::path&) { fs::rename(settings.dataDir, moved); });
  fs::remove(SaveFile(settings.dataDir).Save().string() + "-wal");

  const Json reply = SetGold(2);
  EXPECT_EQ(reply["success"], true) << reply.dump();
  const Json next = SetGold(3);
  EXPECT_EQ(next["success"], true) << next.dump();
  EXPECT_THAT(reply.value("saveNotice", "") + next.value("saveNotice", ""),
              AllOf(HasSubstr("with the save in it, was moved to " + moved.string()), Not(HasSubstr("mkdir"))));
  EXPECT_FALSE(fs::exists(settings.dataDir));
  StartAt(moved);
  EXPECT_EQ(Gold(), 3);
}

// A copy put back with `cp` over the save where its folder went, just as the backend writes the log into it to follow
// it there: the log's pages go in only while the file holds what the backend left there, so what `cp` wrote is kept
// as it wrote it and the save written back where the folder went, where the log's pages went in over the copy and the
// file kept was a mix of the two.
TEST_F(FolderMoved, WrittenOverJustAsItIsFollowedKeepsTheCopyAsItWasWritten) {
  const auto disk = std::make_shared<RacingDisk>();
  settings.disk = disk;
  const fs::path moved = folder.Path() + "/moved";
  StartAt(settings.dataDir);
  const std::string older = engine::Files::Read(SaveFile(settings.dataDir).Copies().front()).value();
  ASSERT_EQ(SetGold(1)["success"], true);
  disk->RaceOnce(Disk::WriteBackMoment::WritingLogInToFollow,
                 [&](const fs::path& save) { std::ofstream(save, std::ios::binary | std::ios::trunc) << older; });
  fs::rename(settings.dataDir, moved);

  const Json reply = SetGold(2);
  EXPECT_EQ(reply["success"], true) << reply.dump();
  const fs::path keptAs = moved / "backend.replaced-1.sqlite";
  ASSERT_TRUE(fs::exists(keptAs));
  EXPECT_TRUE(engine::Files::Read(keptAs) == older) << "What `cp` wrote is kept byte for byte";
  const Json next = SetGold(3);
  EXPECT_EQ(next["success"], true) << next.dump();
  EXPECT_THAT(reply.value("saveNotice", "") + next.value("saveNotice", ""),
              AllOf(HasSubstr("with the save in it, was moved to " + moved.string()),
                    HasSubstr("is kept as it was, as " + keptAs.string())));
  EXPECT_FALSE(fs::exists(settings.dataDir));
  StartAt(moved);
  EXPECT_EQ(Gold(), 3);
}

// The player's answer to that start: a new game where the old one was, with the moved one left as it is; and the note
// of the move goes with it, as it does once the folder is moved back.
TEST_F(FolderMoved, ANewGameAtTheOldNameOrTheFolderMovedBackEndsTheTelling) {
  const fs::path moved = folder.Path() + "/moved";
  LogIn("anna");
  ASSERT_EQ(SetGold(7)["success"], true);
  fs::rename(settings.dataDir, moved);
  ASSERT_EQ(SetGold(8)["success"], true);

  server.reset();
  settings.replaceSave = [](const SaveToReplace& unopened) {
    EXPECT_NE(dynamic_cast<const MovedSave*>(&unopened), nullptr);
    return std::optional(Replacement::NewGame);
  };
  Start();
  LogIn("anna");
  EXPECT_EQ(Json::parse(SaveText()).dump().find("\"gold\":8"), std::string::npos);
  EXPECT_FALSE(fs::exists(settings.dataDir.string() + ".moved-to"));
  server.reset();
  settings.replaceSave = nullptr;
  EXPECT_NO_THROW(Start());

  StartAt(moved);
  EXPECT_EQ(Gold(), 8);
  fs::rename(moved, folder.Path() + "/moved-again");
  ASSERT_EQ(SetGold(9)["success"], true);
  fs::rename(folder.Path() + "/moved-again", moved);
  ASSERT_EQ(SetGold(10)["success"], true);
  EXPECT_FALSE(fs::exists(moved.string() + ".moved-to")) << "Moved back, it is where it was";
  StartAt(moved);
  EXPECT_EQ(Gold(), 10);
}

// The save's folder swapped in one step for another folder that holds a save, as a rename that swaps two names does:
// the folder at the save's name is not the one that the backend holds, but neither is the save's name empty, so this
// is no folder moved, and nothing follows it. The save is written back where the game started, which is where the next
// start looks, and the save found there is kept; followed instead, the next start would play that other save.
TEST_F(FolderMoved, SwappedInOneStepForAFolderWithASaveInItIsNoMove) {
  const fs::path saveFolder = folder.Path() + "/game/backend";
  const fs::path other = folder.Path() + "/other";
  StartAt(saveFolder);
  ASSERT_EQ(SetGold(1)["success"], true);
  fs::create_directories(other);
  fs::copy_file(SaveFile(saveFolder).Save(), SaveFile(other).Save());
  ASSERT_EQ(SetGold(2)["success"], true);

  ASSERT_EQ(renameat2(AT_FDCWD, saveFolder.c_str(), AT_FDCWD, other.c_str(), RENAME_EXCHANGE), 0)
      << std::strerror(errno);
  const Json reply = SetGold(3);
  EXPECT_EQ(reply["success"], true) << reply.dump();
  EXPECT_THAT(reply.value("saveNotice", ""), Not(HasSubstr("was moved to")));
  EXPECT_TRUE(fs::exists(saveFolder / "backend.replaced-1.sqlite")) << "The save found there is kept";
  EXPECT_FALSE(fs::exists(saveFolder.string() + ".moved-to"));

  StartAt(saveFolder);
  EXPECT_EQ(Gold(), 3) << "Every change is in the save where the game started";
}

// The folder moved, and the save where it went replaced by a copy of it from earlier in play before the backend looked,
// as a player's `mv` puts one back after the game's last change: the file that the backend holds has no name any more,
// so it is not followed, and no change is told as stored that a later start there would not find. That start finds the
// copy beside the game's log, which goes on past what the copy holds, and plays neither: it keeps both as they are and
// asks, as for any copy put back over the save.
TEST_F(FolderMoved, ItsSaveReplacedWhereItWentIsNotFollowed) {
  const fs::path game = folder.Path() + "/game";
  const fs::path moved = folder.Path() + "/moved";
  const fs::path older = folder.Path() + "/older.sqlite";
  StartAt(game / "backend");
  ASSERT_EQ(SetGold(1)["success"], true);
  fs::copy_file(SaveFile(game / "backend").Save(), older);
  ASSERT_EQ(SetGold(2)["success"], true);

  const fs::path save = SaveFile(moved / "backend").Save();
  const fs::path log = save.string() + "-wal";
  fs::rename(game, moved);
  // The copy is put back once the clock of the files' times has moved past the log's last change, as by hand.
  const std::int64_t logWritten = FileIdentity::Of(log).value().modifiedNs;
  const auto now = [] {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
  };
  while (now() < logWritten + 50'000'000) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const std::string olderBytes = engine::Files::Read(older).value();
  fs::rename(older, save);
  int stored = 2;
  for (const int gold : {3, 4}) {
    const Json reply = SetGold(gold);
    if (reply["success"] == true) stored = gold;
    EXPECT_THAT(reply.dump(), Not(HasSubstr("with the save in it, was moved to"))) << "What it held is not followed";
  }
  EXPECT_EQ(stored, 2) << "No change is stored where it is not followed";

  server.reset();
  const std::string logBytes = engine::Files::Read(log).value();
  settings.dataDir = moved / "backend";
  EXPECT_THROW(Start(), MissingSave);
  EXPECT_TRUE(engine::Files::Read(moved / "backend/backend.replaced-1.sqlite") == olderBytes)
      << "The copy is kept as it was";
  EXPECT_TRUE(engine::Files::Read(log) == logBytes) << "The log that holds every change told as stored is kept";
}
}  // namespace
}  // namespace backend
