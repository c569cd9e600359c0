// The real program, started without a display on a data folder that it cannot simply play on.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <grp.h>
#include <signal.h>
#include <sys/mount.h>
#include <unistd.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>
#include <map>
#include <thread>

#include "backend/Backend.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "tests/support/common/Child.h"
#include "tests/support/common/TestFolders.h"

namespace {

using namespace std::chrono_literals;
using engine::Files;
using testing::HasSubstr;

class DataFolder : public testing::Test {
 protected:
  struct Ending {
    int code = -1;  // -1 while it still runs.
    std::string errors;
  };

  // Started, and left to run until it is waited for or the test ends. As `user`, when given, who must be able to reach
  // the program.
  support::Child Start(const std::string& dataFolder, int frames, std::vector<std::string> options = {},
                       std::optional<uid_t> user = std::nullopt) {
    std::vector<std::string> arguments = {support::BuildFolder() + "/fernhollow", "--headless", "--size=320x200",
                                          "--frames=" + std::to_string(frames), "--data-dir=" + dataFolder};
    arguments.insert(arguments.end(), options.begin(), options.end());
    if (!user) return support::Child::Start(arguments, "/dev/null", ErrorsFile(dataFolder));

    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    return support::Child(StartAs(*user, argv, ErrorsFile(dataFolder)));
  }

  // A game that still runs after `longest` is ended. A few hundred frames take seconds, but a minute and more under the
  // address checker on a machine that runs every test at once.
  Ending WaitFor(support::Child& game, const std::string& dataFolder, std::chrono::seconds longest = 240s) {
    const support::Child::Ending ended = game.WaitFor(longest);
    return {.code = ended.code.value_or(-1), .errors = Files::Read(ErrorsFile(dataFolder)).value_or("")};
  }

  static pid_t StartAs(uid_t user, const std::vector<char*>& argv, const std::string& errorsFile) {
    const pid_t process = fork();
    if (process != 0) return process;

    // Only what may be called between fork and exec.
    const int errors = open(errorsFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int nothing = open("/dev/null", O_WRONLY);
    if (errors < 0 || nothing < 0 || dup2(errors, STDERR_FILENO) < 0 || dup2(nothing, STDOUT_FILENO) < 0) _exit(126);
    if (setgroups(0, nullptr) != 0 || setgid(user) != 0 || setuid(user) != 0) _exit(126);
    execv(argv.front(), argv.data());
    _exit(kCannotRun);
  }

  // A few seconds' play at most: enough to log in, when nothing stops it.
  Ending Run(const std::string& dataFolder, std::optional<uid_t> user = std::nullopt) {
    support::Child game = Start(dataFolder, 300, {}, user);
    return WaitFor(game, dataFolder);
  }

  Ending Run(const std::string& dataFolder, int frames, std::vector<std::string> options = {}) {
    support::Child game = Start(dataFolder, frames, std::move(options));
    return WaitFor(game, dataFolder);
  }

  // The backend's own program on the folder, which ought to be refused: how it ended, and the errors it wrote.
  static support::Child::Ending RunBackend(const std::string& backendFolder) {
    return support::Child::Start({support::BuildFolder() + "/fernhollow-backend", "--data-dir", backendFolder},
                                 "/dev/null")
        .WaitFor(20s);
  }

  // The exit status of a program that could not be started.
  static constexpr int kCannotRun = 127;

  std::string ErrorsFile(const std::string& dataFolder) const {
    return folder.Path() + "/" + std::filesystem::path(dataFolder).filename().string() + ".errors";
  }

  support::TemporaryFolder folder;
};

// A data folder with a save, its copy and the log of a start that played, as a player has it.
class PlayedDataFolder : public DataFolder {
 protected:
  // For whom read-only is read-only: this test's user, or one of no account when the test runs as root.
  static constexpr uid_t kPlayingUser = 64000;
  static constexpr uid_t kSomeoneElse = 64001;
  static constexpr const char* kPlayedLog = "2026-01-01 12:00:00 info: the last start that played\n";

  static std::optional<uid_t> Player() { return IsRoot() ? std::optional<uid_t>(kPlayingUser) : std::nullopt; }
  static bool IsRoot() { return geteuid() == 0; }

  void Make(const std::string& dataFolder) {
    const std::filesystem::path backendFolder = dataFolder + "/backend";
    const backend::Settings settings{.dataDir = backendFolder, .contentDir = support::BuildFolder() + "/content"};
    {
      backend::Backend server(settings);
      server.ImportSave(server.GuestAccount("device"), R"({"role":{"role_data":{"gold":777}}})");
    }
    const backend::Backend copying(settings);
    Files::Write(dataFolder + "/fernhollow.log", kPlayedLog);
  }

  // Each file below the folder and its bytes.
  static std::map<std::string, std::string> Contents(const std::string& folder) {
    std::map<std::string, std::string> contents;
    for (const std::string& file : Files::List(folder)) contents[file] = Files::Read(folder + "/" + file).value();
    return contents;
  }

  static void GiveTo(const std::string& path, uid_t user) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path)) {
      ASSERT_EQ(lchown(entry.path().c_str(), user, user), 0);
    }
    ASSERT_EQ(lchown(path.c_str(), user, user), 0);
  }
};

TEST_F(DataFolder, ThatCannotHoldFilesIsNamedAndEndsTheGame) {
  Files::Write(folder.Path() + "/file", "");
  for (const std::string dataFolder : {folder.Path() + "/file", folder.Path() + "/file/below"}) {
    const Ending ending = Run(dataFolder);
    EXPECT_EQ(ending.code, 1) << dataFolder;
    EXPECT_THAT(ending.errors, HasSubstr("fernhollow: Cannot keep the game's files in " + dataFolder + ": "));
  }
}

TEST_F(DataFolder, ASecondProgramOnItSaysSoAndLeavesTheFirstAlone) {
  const std::string shared = folder.Path() + "/shared";
  support::Child first = Start(shared, 1'000'000);
  const auto end = std::chrono::steady_clock::now() + 240s;
  while (!Files::Exists(shared + "/fernhollow.log") && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(10ms);
  }
  const std::string firstConfiguration = Files::Read(shared + "/config.json").value_or("none");
  const std::string firstLog = Files::Read(shared + "/fernhollow.log").value_or("none");
  const std::string holder = "fernhollow (process " + std::to_string(first.Id()) + ")";

  const std::string other = folder.Path() + "/other";
  std::filesystem::create_symlink(shared, other);
  const Ending second = Run(other);
  EXPECT_EQ(second.code, 1);
  EXPECT_THAT(second.errors, HasSubstr("fernhollow: Fernhollow cannot open your save: the folder " + other +
                                       " is already open in " + holder + ". Nothing has been changed."));

  const support::Child::Ending backend = RunBackend(shared + "/backend");
  EXPECT_EQ(backend.code, 1);
  EXPECT_THAT(backend.output, HasSubstr("fernhollow-backend: Fernhollow cannot open your save: the folder " + shared +
                                        "/backend is already open in " + holder + ". Nothing has been changed."));

  EXPECT_EQ(WaitFor(first, shared, 0s).code, -1) << "the first game ended";
  EXPECT_EQ(Files::Read(shared + "/config.json"), firstConfiguration);
  EXPECT_FALSE(Files::Exists(shared + "/fernhollow.log.previous"));
  EXPECT_THAT(Files::Read(shared + "/fernhollow.log").value_or(""), testing::StartsWith(firstLog));
}

TEST_F(DataFolder, ADamagedSaveIsSetAsideAndNamedByTheStartThatFoundIt) {
  const struct {
    const char* damage;
    std::function<void(std::string&)> spoil;
  } cases[] = {
      {"random bytes in the middle",
       [](std::string& bytes) {
         engine::Random random(3);
         for (size_t i = bytes.size() / 2; i < bytes.size() / 2 + 4096; ++i)
           bytes[i] = static_cast<char>(random.Next(256));
       }},
      // The page check passes it.
      {"a changed byte inside a row", [](std::string& bytes) { bytes.replace(bytes.find("gold777"), 7, "gold7#7"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.damage);
    const std::string dataFolder = folder.Path() + "/" + std::to_string(&c - cases);
    const std::filesystem::path save = dataFolder + "/backend/backend.sqlite";
    {
      backend::Backend server({.dataDir = save.parent_path(), .contentDir = support::BuildFolder() + "/content"});
      server.ImportSave(server.GuestAccount("device"), R"({"role":{"role_data":{"gold":777}}})");
    }
    std::string bytes = Files::Read(save).value();
    c.spoil(bytes);
    Files::Write(save, bytes);

    const std::string playedLog = "2026-01-01 12:00:00 info: the last start that played\n";
    Files::Write(dataFolder + "/fernhollow.log", playedLog);

    const std::string keptAs = dataFolder + "/backend/backend.damaged-1.sqlite";
    // Only the start that found the damage asks about it; the next finds no save beside the one set aside.
    const std::string toldAtStart[] = {
        "fernhollow: The save is damaged. It has been set aside, unchanged, as " + keptAs +
            ". There is no sound copy of it.",
        "fernhollow: There is no save in the folder " + dataFolder +
            "/backend: backend.sqlite is not there. A save that an earlier start found damaged is kept, unchanged, "
            "as " +
            keptAs + ". There is no sound copy of a save.",
    };
    for (const std::string& words : toldAtStart) {
      const Ending ending = Run(dataFolder);
      EXPECT_EQ(ending.code, 1);
      EXPECT_THAT(ending.errors, HasSubstr(words));
      EXPECT_TRUE(Files::Read(keptAs) == bytes);
      EXPECT_FALSE(Files::Exists(save));
    }
    // The starts that were refused leave the log of the one that played, and what they told after it.
    const std::string log = Files::Read(dataFolder + "/fernhollow.log").value_or("");
    EXPECT_THAT(log, testing::StartsWith(playedLog));
    const std::vector<std::string> told = engine::Split(log, '\n');
    for (const char* words : {"The save is damaged", "There is no save in the folder"}) {
      EXPECT_EQ(std::count_if(told.begin(), told.end(),
                              [&](const std::string& line) { return line.find(words) != line.npos; }),
                1)
          << words;
    }
    EXPECT_FALSE(Files::Exists(dataFolder + "/fernhollow.log.previous"));
  }
}

}  // namespace

namespace {

// Each fault is made for real. One that needs a user other than root, another user's files or a disk of its own skips
// itself where it cannot have them; the backend's tests answer for those through its seam for the disk.
TEST_F(PlayedDataFolder, ThatCannotBeWrittenIsToldBeforePlayAndLeftAsItWas) {
  enum class Needs { Nothing, Root, Mount };
  std::optional<support::Child> backend;
  pid_t backendProcess = 0;
  const struct {
    const char* fault;
    Needs needs;
    std::function<void(const std::string& data)> make;
    std::function<std::string(const std::string& data)> words;
  } cases[] = {
      {"read-only save", Needs::Nothing,
       [](const std::string& data) {
         std::filesystem::permissions(data + "/backend/backend.sqlite", std::filesystem::perms::owner_write,
                                      std::filesystem::perm_options::remove);
       },
       [](const std::string& data) {
         return "Fernhollow cannot keep your progress: the save " + data + "/backend/backend.sqlite is read-only.";
       }},
      {"read-only backend folder", Needs::Nothing,
       [](const std::string& data) {
         std::filesystem::permissions(data + "/backend", std::filesystem::perms::owner_write,
                                      std::filesystem::perm_options::remove);
       },
       [](const std::string& data) {
         return "Fernhollow cannot keep your progress: the folder " + data + "/backend is read-only.";
       }},
      {"data folder of another user", Needs::Root, [](const std::string& data) { GiveTo(data, kSomeoneElse); },
       [](const std::string& data) {
         return "Fernhollow cannot keep your progress: the folder " + data + " belongs to another user, user " +
                std::to_string(kSomeoneElse) + ", so user " + std::to_string(kPlayingUser) +
                " may not write to it. Nothing has been changed. Give it back to yourself (for example: sudo chown "
                "-R " +
                std::to_string(kPlayingUser) + " " + data + "),";
       }},
      {"full disk", Needs::Mount,
       [](const std::string& data) {
         const std::string filler = std::filesystem::path(data).parent_path() / "filler";
         for (int i = 0; i < 1000 && Files::Append(filler, std::string(4096, 'x')); ++i) {
         }
       },
       [](const std::string& data) {
         return "Fernhollow cannot keep your progress: the disk that holds the folder " + data;
       }},
      {"read-only disk", Needs::Mount,
       [](const std::string& data) {
         const std::string disk = std::filesystem::path(data).parent_path();
         ASSERT_EQ(mount("tmpfs", disk.c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, nullptr), 0);
       },
       [](const std::string& data) {
         // Named by where it is mounted. A folder named alone would start a new farm, where a copy goes on.
         const std::string disk = std::filesystem::path(data).parent_path();
         return "Fernhollow cannot keep your progress: the folder " + data +
                " lies on a disk that can only be read. Nothing has been changed. Make the disk mounted at " + disk +
                " writable again (for example: sudo mount -o remount,rw " + disk +
                "), then start again. A disk that turned read-only after an error takes writes only once it has been "
                "checked: until then, copy the folder " +
                data + " to another disk, and name the copy with --data-dir.";
       }},
      {"save open in fernhollow-backend", Needs::Nothing,
       [&](const std::string& data) {
         backend.emplace(
             support::Child::Start({support::BuildFolder() + "/fernhollow-backend", "--data-dir", data + "/backend"}));
         backendProcess = backend->Id();
         // Its start configuration comes once the save is open.
         EXPECT_THAT(backend->ReadLine(20s).value_or("nothing"), testing::StartsWith("{"))
             << "the backend did not open the save";
       },
       [&](const std::string& data) {
         return "Fernhollow cannot open your save: the folder " + data +
                "/backend is already open in fernhollow-backend (process " + std::to_string(backendProcess) + ").";
       }},
  };

  ASSERT_EQ(chmod(folder.Path().c_str(), 0755), 0);
  int number = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    const std::string place = folder.Path() + "/" + std::to_string(++number);
    const std::string data = place + "/data";
    Files::MakeFolders(place);
    const bool mounted =
        c.needs == Needs::Mount && IsRoot() && mount("tmpfs", place.c_str(), "tmpfs", 0, "size=2m,mode=0777") == 0;
    if ((c.needs == Needs::Root && !IsRoot()) || (c.needs == Needs::Mount && !mounted)) {
      std::printf("Skipped \"%s\": this test can make it only as root, with disks of its own.\n", c.fault);
      continue;
    }
    Make(data);
    if (Player()) GiveTo(data, *Player());
    c.make(data);
    const std::map<std::string, std::string> before = Contents(data + "/backend");

    const Ending ending = Run(data, Player());
    const std::map<std::string, std::string> after = Contents(data + "/backend");
    const std::string log = Files::Read(data + "/fernhollow.log").value_or("");
    backend.reset();
    if (mounted) umount2(place.c_str(), MNT_DETACH);
    if (ending.code == kCannotRun) GTEST_SKIP() << "the playing user cannot reach " << support::BuildFolder();

    EXPECT_EQ(ending.code, 1);
    const std::string words = c.words(data);
    EXPECT_THAT(ending.errors, HasSubstr("fernhollow: " + words));
    EXPECT_THAT(ending.errors, HasSubstr("Nothing has been changed."));
    EXPECT_TRUE(after == before);
    EXPECT_THAT(log, testing::StartsWith(kPlayedLog));
    // Neither a folder that refuses the game nor a full disk takes the log's last words.
    if (c.needs == Needs::Nothing) EXPECT_THAT(log, HasSubstr(words));
    EXPECT_FALSE(Files::Exists(data + "/fernhollow.log.previous"));
  }
}

// The save removed by hand while the game was closed, its copy beside it: each program says so in the same words, at
// every start, and changes nothing in the folder, where it once started a new farm without a word.
TEST_F(PlayedDataFolder, WithItsSaveRemovedBesideACopyIsToldAtEveryStartAndLeftAsItWas) {
  const std::string dataFolder = folder.Path() + "/data";
  Make(dataFolder);
  std::filesystem::remove(dataFolder + "/backend/backend.sqlite");
  const std::map<std::string, std::string> before = Contents(dataFolder + "/backend");
  const std::string words = "There is no save in the folder " + dataFolder +
                            "/backend: backend.sqlite is not there. A sound copy of the last save was made when the "
                            "game started on ";

  for (int start = 0; start < 2; ++start) {
    const Ending ending = Run(dataFolder);
    EXPECT_EQ(ending.code, 1);
    EXPECT_THAT(ending.errors, HasSubstr("fernhollow: " + words));
    EXPECT_TRUE(Contents(dataFolder + "/backend") == before);

    const support::Child::Ending backend = RunBackend(dataFolder + "/backend");
    EXPECT_EQ(backend.code, 1);
    const std::string game = ending.errors.substr(ending.errors.find("fernhollow: ") + std::strlen("fernhollow: "));
    EXPECT_EQ("fernhollow-backend: " + game, backend.output);
    EXPECT_TRUE(Contents(dataFolder + "/backend") == before);
  }
}

// The folder above a data folder, given in its place: a new farm there would stand beside the one in it, so the game
// names where that farm is and makes nothing there, not even its log; fernhollow-backend says the same.
TEST_F(PlayedDataFolder, TheFolderAboveItGivenInItsPlaceIsRefusedNamingItsFarm) {
  const std::string above = folder.Path() + "/share";
  const std::string dataFolder = above + "/fernhollow";
  Make(dataFolder);
  const std::map<std::string, std::string> before = Contents(above);

  const Ending ending = Run(above);
  EXPECT_EQ(ending.code, 1);
  EXPECT_THAT(ending.errors, HasSubstr("fernhollow: The folder " + above +
                                       " holds no save of its own, and holds a game's data folder: " + dataFolder +
                                       ", whose farm is in " + dataFolder +
                                       "/backend. A new save here would stand "
                                       "beside that farm, so nothing has been made or changed."));
  EXPECT_TRUE(Contents(above) == before);

  const support::Child::Ending backend = RunBackend(above);
  EXPECT_EQ(backend.code, 1);
  const size_t told = ending.errors.find("fernhollow: ") + std::strlen("fernhollow: ");
  const std::string game = ending.errors.substr(told, ending.errors.find('\n', told) + 1 - told);
  EXPECT_EQ("fernhollow-backend: " + game, backend.output);
  EXPECT_TRUE(Contents(above) == before);
}

// The data folder moved as a whole while the game plays, as `mv` does on one disk: the game goes on in it where it
// went, makes nothing at the old name, and a later start there says where the farm went instead of starting a new one.
TEST_F(PlayedDataFolder, MovedInPlayGoesOnWhereItWentAndALaterStartAtTheOldNameSaysWhere) {
  const std::string dataFolder = folder.Path() + "/fernhollow";
  const std::string moved = folder.Path() + "/elsewhere/fernhollow";
  Make(dataFolder);
  std::filesystem::create_directories(folder.Path() + "/elsewhere");
  const auto says = [](const std::string& log, const std::string& words) {
    return Files::Read(log).value_or("").find(words) != std::string::npos;
  };
  // A loaded machine may take long to log in; nothing here races the game.
  const auto waitUntil = [](const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + 90s;
    while (!condition() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(20ms);
    return condition();
  };

  support::Child game = Start(dataFolder, 1'000'000);
  ASSERT_TRUE(waitUntil([&] { return says(dataFolder + "/fernhollow.log", "login result"); }));
  std::filesystem::rename(dataFolder, moved);
  const std::string told = "The folder " + dataFolder + ", with the save in it, was moved to " + moved +
                           " while the game was playing. The game goes on saving there, with nothing lost";
  EXPECT_TRUE(waitUntil([&] { return says(moved + "/fernhollow.log", told); }))
      << "The game's log:\n"
      << Files::Read(moved + "/fernhollow.log").value_or("");
  kill(game.Id(), SIGTERM);
  EXPECT_EQ(WaitFor(game, dataFolder).code, 0);
  EXPECT_FALSE(std::filesystem::exists(dataFolder)) << "The game made the old folder again";
  EXPECT_TRUE(Files::Exists(moved + "/preferences.json"));

  const Ending later = Run(dataFolder);
  EXPECT_EQ(later.code, 1);
  EXPECT_THAT(later.errors,
              HasSubstr("fernhollow: There is no save in the folder " + dataFolder + "/backend: the folder " +
                        dataFolder + ", with the save in it, was moved to " + moved +
                        " while the game was playing. The save is there, as " + moved + "/backend/backend.sqlite."));
  EXPECT_FALSE(std::filesystem::exists(dataFolder)) << "A later start there made a folder of its own";
  const support::Child::Ending backend = RunBackend(dataFolder + "/backend");
  EXPECT_EQ(backend.code, 1);
  const std::string laterWords = later.errors.substr(later.errors.find("fernhollow: ") + std::strlen("fernhollow: "));
  EXPECT_EQ("fernhollow-backend: " + laterWords, backend.output);
  EXPECT_FALSE(std::filesystem::exists(dataFolder)) << "fernhollow-backend made a folder of its own there";

  backend::Backend farm({.dataDir = moved + "/backend", .contentDir = support::BuildFolder() + "/content"});
  EXPECT_THAT(farm.ExportSave(farm.GuestAccount("device")), HasSubstr(R"("gold":777)"));
}

// The data folder removed while the game plays, as a move to another disk leaves it (a copy, then a removal; CI can
// mount no disk of its own), and made again at its name, as the box says: the game writes its own files back into it
// beside the save that the backend writes there, so that a later start there plays on as this device, not as one that
// lost its id.
TEST_F(PlayedDataFolder, RemovedInPlayAndMadeAgainGetsTheGamesOwnFilesBack) {
  const std::string dataFolder = folder.Path() + "/fernhollow";
  Make(dataFolder);
  const auto waitUntil = [](const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + 90s;
    while (!condition() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(20ms);
    return condition();
  };
  support::Child game = Start(dataFolder, 1'000'000);
  // In play, with the map read from the downloads, which go with the folder: its log has gone quiet after the login.
  std::string log;
  ASSERT_TRUE(waitUntil([&] {
    const std::string was = std::exchange(log, Files::Read(dataFolder + "/fernhollow.log").value_or(""));
    if (log.find("login result") == std::string::npos || log != was) return false;
    std::this_thread::sleep_for(3s);
    return Files::Read(dataFolder + "/fernhollow.log") == log;
  }));
  const std::map<std::string, std::string> own = {
      {"device-id", Files::Read(dataFolder + "/device-id").value_or("none")},
      {"private/key", Files::Read(dataFolder + "/private/key").value_or("none")}};

  // The game may write a file into the folder as it goes, and `rm -r` then says "Directory not empty": it is removed
  // again, as a person does.
  EXPECT_TRUE(waitUntil([&] {
    std::error_code notYet;
    std::filesystem::remove_all(dataFolder, notYet);
    return !std::filesystem::exists(dataFolder);
  }));
  std::this_thread::sleep_for(2s);
  std::filesystem::create_directories(dataFolder + "/backend");
  EXPECT_TRUE(waitUntil([&] {
    return Files::Exists(dataFolder + "/backend/backend.sqlite") && Files::Exists(dataFolder + "/preferences.json") &&
           Files::Exists(dataFolder + "/device-id");
  })) << "The folder made again holds only what the backend wrote: "
      << [&] {
           std::string held;
           for (const char* file : {"backend/backend.sqlite", "preferences.json", "device-id"}) {
             held += std::string(file) + (Files::Exists(dataFolder + "/" + file) ? " is there; " : " is not; ");
           }
           return held;
         }();
  kill(game.Id(), SIGTERM);
  const Ending ended = WaitFor(game, dataFolder, 60s);
  EXPECT_EQ(ended.code, 0) << ended.errors;
  for (const auto& [file, bytes] : own) EXPECT_EQ(Files::Read(dataFolder + "/" + file), bytes) << file;

  const Ending later = Run(dataFolder);
  EXPECT_EQ(later.code, 0);
  EXPECT_THAT(later.errors, testing::Not(HasSubstr("device's id is lost")));
  EXPECT_EQ(Files::Read(dataFolder + "/device-id"), own.at("device-id"));
}

// A first start on a full disk says that nothing has been changed, and leaves nothing that it made: no data folder, no
// log. A disk of its own is made only as root; the backend's tests answer for it through the seam for the disk.
TEST_F(PlayedDataFolder, AFirstStartOnAFullDiskLeavesNothingBehind) {
  const std::string disk = folder.Path() + "/disk";
  Files::MakeFolders(disk);
  if (!IsRoot() || mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=2m,mode=0777") != 0) {
    GTEST_SKIP() << "this test can make a full disk only as root, with disks of its own";
  }
  // One that is not there yet, and one made empty beforehand, which the game leaves empty.
  const std::string dataFolder = disk + "/home/data";
  const std::string emptyFolder = disk + "/home/empty";
  Files::MakeFolders(emptyFolder);
  for (int i = 0; i < 1000 && Files::Append(disk + "/filler", std::string(4096, 'x')); ++i) {
  }
  const Ending ending = Run(dataFolder);
  const bool isLeft = Files::Exists(dataFolder);
  const Ending inEmpty = Run(emptyFolder);
  const std::vector<std::string> leftInEmpty = Files::List(emptyFolder);
  umount2(disk.c_str(), MNT_DETACH);

  for (const Ending& refused : {ending, inEmpty}) {
    EXPECT_EQ(refused.code, 1);
    EXPECT_THAT(refused.errors, HasSubstr("is full."));
    EXPECT_THAT(refused.errors, HasSubstr("Nothing has been changed."));
  }
  EXPECT_FALSE(isLeft);
  EXPECT_THAT(leftInEmpty, testing::IsEmpty());
}

// A folder that the game would make inside one of another user's, such as / for a player without a home: that folder is
// not the player's to take over, so nothing tells them to.
TEST_F(PlayedDataFolder, ThatWouldBeMadeInAnotherUsersFolderIsToldWithoutOfferingThatFolder) {
  const std::string dataFolder = "/fernhollow-" + std::to_string(getpid()) + "/data";
  const Ending ending = Run(dataFolder, Player());
  if (ending.code == kCannotRun) GTEST_SKIP() << "the playing user cannot reach " << support::BuildFolder();

  EXPECT_EQ(ending.code, 1);
  EXPECT_THAT(ending.errors, HasSubstr("fernhollow: Fernhollow cannot keep your progress: it cannot make the folder " +
                                       dataFolder + ", as the folder / belongs to another user, root, so "));
  EXPECT_THAT(ending.errors, HasSubstr("Nothing has been changed. Name a folder of your own with --data-dir."));
  EXPECT_THAT(ending.errors, testing::Not(HasSubstr("chown")));
  EXPECT_FALSE(Files::Exists(std::filesystem::path(dataFolder).parent_path()));
}

// A loopback address where nothing listens: a port that was free a moment ago.
std::string ClosedAddress() {
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof(address);
  bind(listener, reinterpret_cast<sockaddr*>(&address), size);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  close(listener);
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
}

// What the backend writes, one member a line; "@" stands for the servers' address.
constexpr const char* kStartConfiguration = R"({
  "cdnUrl": "@/cdn",
  "cassetsUrl": "@",
  "serverUrl": "@",
  "feedbackUrl": "@/feedback",
  "versionService": "/version",
  "gameAppName": "fernhollow",
  "gameService": "/game",
  "accountUrl": "@",
  "gameId": "fernhollow",
  "gameKey": "local-play"
})";

TEST_F(DataFolder, BadStartInputStopsTheGameBeforeItMakesAnythingAndSaysWhere) {
  const std::string closed = ClosedAddress();
  const std::string configuration = engine::Replace(kStartConfiguration, "@", closed);
  const auto edited = [&](const std::string& from, const std::string& to) {
    return engine::Replace(configuration, from, to);
  };
  struct Row {
    std::string fault;
    std::string text;  // Of the start configuration; none for the game's own backend.
    int frames;
    std::string told;        // What follows "The start configuration <file>", or the whole words with "@" for the file.
    std::string named = {};  // Given with --config in place of a file of the text.
  };
  const Row rows[] = {
      // The column is that of the first character of what the parser could not take, counted as an editor counts.
      {"a missing colon before a text with a quote in it",
       edited("\"gameService\": \"/game\"", "\"gameService\" \"/ga\\\"me\""), 300,
       " is not valid JSON: on line 8, column 17, a colon should come here, between a member's name and its value."},
      {"a missing comma", edited("\"/version\",", "\"/version\""), 300,
       " is not valid JSON: on line 7, column 3, a comma is missing before this, or a closing bracket."},
      {"a cut-off file", configuration.substr(0, configuration.find("  \"feedbackUrl\"")), 300,
       " is not valid JSON: on line 5, column 1, the file ends before every { and [ is closed."},
      {"a word without quotes", edited("\"fernhollow\",", "fernhollow,"), 300,
       " is not valid JSON: on line 7, column 18, there is a word that JSON does not know"},
      {"a word cut short, after letters of two bytes",
       edited("\"gameId\": \"fernhollow\"", "\"gameId\": \"fërnhöllow\", \"x\": nul"), 300,
       " is not valid JSON: on line 10, column 32, there is a word that JSON does not know"},
      // A text is looked for where it opens when it is not closed, and at the sign in it that JSON does not allow.
      {"a text not closed before its line ends", edited("\"/game\"", "\"/game"), 300,
       " is not valid JSON: on line 8, column 18, a text runs past the end of its line; close its quotes on the same "
       "line."},
      {"a text that the file ends in", configuration.substr(0, configuration.find("-play")), 300,
       " is not valid JSON: on line 11, column 14, a text begins here that has no closing quote."},
      {"a tab in a text", edited("\"/game\"", "\"/ga\tme\""), 300,
       " is not valid JSON: on line 8, column 22, a text holds a tab or another control character; write a tab as "
       "\\t."},
      {"a backslash that begins no sign", edited("\"/game\"", "\"C:\\games\""), 300,
       " is not valid JSON: on line 8, column 21, a backslash in a text begins a sign that JSON does not know; write "
       "a backslash itself as \\\\."},
      {"a letter of another encoding", edited("\"fernhollow\",", "\"f\xEBrn\","), 300,
       " is not valid JSON: on line 7, column 20, a text holds a letter that is not written in UTF-8; save the file "
       "as UTF-8."},
      // An editor shows neither the mark before UTF-8 text nor where a file's lines end.
      {"a word without quotes on the first line, after a byte-order mark", "\xEF\xBB\xBFx" + configuration, 300,
       " is not valid JSON: on line 1, column 1, there is a word that JSON does not know"},
      {"a missing comma, in lines that end in carriage returns alone",
       engine::Replace(edited("\"/version\",", "\"/version\""), "\n", "\r"), 300,
       " is not valid JSON: on line 7, column 3, a comma is missing before this, or a closing bracket."},
      {"a number for an address, in lines that end in carriage returns alone",
       engine::Replace(edited("\"serverUrl\": \"" + closed + "\"", "\"serverUrl\": 8700"), "\n", "\r"), 300,
       "\"serverUrl\" on line 4 of the start configuration @ should be text in double quotes"},
      {"a missing member", edited("  \"accountUrl\": \"" + closed + "\",\n", ""), 300,
       " lacks \"accountUrl\", the sign-in server's address."},
      {"a number for an address", edited("\"serverUrl\": \"" + closed + "\"", "\"serverUrl\": 8700"), 300,
       "\"serverUrl\" on line 4 of the start configuration @ should be text in double quotes"},
      {"an empty name", edited("\"/game\"", "\"\""), 300,
       "\"gameService\" on line 8 of the start configuration @ is empty; it should give the game service's path"},
      {"a list in place of the object", "[" + configuration + "]", 300, " should hold one JSON object, in { }."},
      {"a server that is not running", configuration, 300,
       "The game cannot reach " + closed + ", which the start configuration @ gives as \"accountUrl\": "},
      {"a server that is not running, named in a file with a byte-order mark and carriage returns alone",
       "\xEF\xBB\xBF" + engine::Replace(configuration, "\n", "\r"), 300,
       "The game cannot reach " + closed + ", which the start configuration @ gives as \"accountUrl\": "},
      {"no frames at all", "", -1, ""},
      {"a file that is not there", "", 300, " is not there. Name the file that holds it,",
       folder.Path() + "/missing.json"},
      {"a folder", "", 300, " is a folder, not a file. Name the file that holds it,", folder.Path()},
  };

  for (const Row& row : rows) {
    const std::string dataFolder = folder.Path() + "/data";
    const std::string file = row.named.empty() ? folder.Path() + "/config.json" : row.named;
    std::vector<std::string> options;
    if (!row.text.empty()) Files::Write(file, row.text);
    if (!row.text.empty() || !row.named.empty()) options.push_back("--config=" + file);

    const Ending ending = Run(dataFolder, row.frames, options);
    EXPECT_EQ(ending.code, 1) << row.fault;
    if (row.frames < 0) {
      EXPECT_EQ(ending.errors, "fernhollow: --frames: expected a number of frames above 0, such as 600\n");
    } else if (row.told.find('@') == std::string::npos) {
      EXPECT_THAT(ending.errors, HasSubstr("fernhollow: The start configuration " + file + row.told)) << row.fault;
    } else {
      EXPECT_THAT(ending.errors, HasSubstr("fernhollow: " + engine::Replace(row.told, "@", file))) << row.fault;
    }
    EXPECT_EQ(std::count(ending.errors.begin(), ending.errors.end(), '\n'), 1) << row.fault;
    EXPECT_FALSE(Files::Exists(dataFolder)) << row.fault;
  }
}

// An editor may mark the file as UTF-8 and end its lines in carriage returns alone. The game then reads it as the check
// before it did, where it once fell back to servers that the file does not name and said that the network was down.
TEST_F(DataFolder, AStartConfigurationMarkedAsUtf8WithLinesEndedByCarriageReturnsIsPlayedOn) {
  backend::Backend server({.dataDir = folder.Path() + "/server", .contentDir = support::BuildFolder() + "/content"});
  const std::string configuration = folder.Path() + "/servers.json";
  Files::Write(configuration, "\xEF\xBB\xBF" + engine::Replace(server.StartConfiguration(), ",\"", ",\r  \""));

  const Ending ending = Run(folder.Path() + "/data", 300, {"--config=" + configuration});
  EXPECT_EQ(ending.code, 0) << ending.errors;
  EXPECT_GT(server.RequestCount("GetUserData"), 0) << "the game did not reach the servers that the file names";
  EXPECT_THAT(Files::Read(folder.Path() + "/data/fernhollow.log").value_or(""),
              testing::Not(HasSubstr("The start configuration is not valid JSON")));
}

}  // namespace

namespace {

// The device's id is kept twice, in its file and sealed among the preferences. With both lost, the save in the folder,
// which knows the device of each farm, gives it back, where the game signed in as a new player beside the old farm.
class LostDeviceId : public DataFolder {
 protected:
  static std::string IdFile(const std::string& dataFolder) { return dataFolder + "/device-id"; }
  static std::string PreferencesFile(const std::string& dataFolder) { return dataFolder + "/preferences.json"; }

  // The farms' devices, the one played last first.
  static std::vector<std::string> FarmsOf(const std::string& dataFolder) {
    backend::Backend server({.dataDir = dataFolder + "/backend", .contentDir = support::BuildFolder() + "/content"});
    std::vector<std::string> devices;
    for (const backend::DeviceFarm& farm : server.DeviceFarms()) devices.push_back(farm.device);
    return devices;
  }

  // Plays a start that signs in, and gives the id that it played with.
  std::string Play(const std::string& dataFolder, std::vector<std::string> options = {}) {
    const Ending ending = Run(dataFolder, 300, std::move(options));
    EXPECT_EQ(ending.code, 0) << ending.errors;
    lastErrors = ending.errors;
    return std::string(engine::Trim(Files::Read(IdFile(dataFolder)).value_or("")));
  }

  std::string lastErrors;
};

struct Damage {
  const char* name;
  std::function<void(std::string& id, std::string& preferences)> spoil;  // An empty text is a file deleted.
};

const Damage kDamages[] = {
    {"damaged bytes in both",
     [](std::string& id, std::string& preferences) {
       id.replace(10, 3, "\xff\x00\x13", 3);
       preferences.replace(preferences.size() / 2, 4, "\xff\xfe\x00g", 4);
     }},
    {"both deleted",
     [](std::string& id, std::string& preferences) {
       id.clear();
       preferences.clear();
     }},
    {"an id cut short and preferences that are not an object",
     [](std::string& id, std::string& preferences) {
       id.resize(20);
       preferences = "[1, 2]";
     }},
};

void Spoil(const Damage& damage, const std::string& dataFolder, std::string& damagedId) {
  std::string id = Files::Read(dataFolder + "/device-id").value();
  std::string preferences = Files::Read(dataFolder + "/preferences.json").value();
  damage.spoil(id, preferences);
  for (const auto& [file, bytes] :
       {std::pair{dataFolder + "/device-id", id}, {dataFolder + "/preferences.json", preferences}}) {
    if (bytes.empty()) {
      Files::Delete(file);
    } else {
      Files::Write(file, bytes);
    }
  }
  damagedId = id;
}

TEST_F(LostDeviceId, SignsInToTheFarmOfThisFolderAndWritesItsIdBack) {
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.name);
    const std::string dataFolder = folder.Path() + "/" + std::to_string(&damage - kDamages);
    const std::string id = Play(dataFolder);
    ASSERT_EQ(FarmsOf(dataFolder), std::vector<std::string>{id});
    EXPECT_THAT(lastErrors, testing::Not(HasSubstr("id is lost")));

    std::string damagedId;
    Spoil(damage, dataFolder, damagedId);
    EXPECT_EQ(Play(dataFolder), id);
    EXPECT_THAT(lastErrors, HasSubstr("fernhollow: This device's id is lost: " + IdFile(dataFolder)));
    EXPECT_THAT(lastErrors, HasSubstr(" holds one farm, at level 1, begun on "));
    EXPECT_THAT(lastErrors, HasSubstr("The game signs in to it and writes its id back to " + IdFile(dataFolder)));
    EXPECT_EQ(FarmsOf(dataFolder), std::vector<std::string>{id});
    if (!damagedId.empty()) EXPECT_EQ(Files::Read(IdFile(dataFolder) + ".damaged-1"), damagedId);

    // Found once, it is kept in both copies again.
    EXPECT_EQ(Play(dataFolder), id);
    EXPECT_THAT(lastErrors, testing::Not(HasSubstr("id is lost")));
  }
}

// The save keeps when a farm was played to the second, and a farm played within the second that another was is no
// later than that one: a start that is to be later than the last begins in the next second.
void WaitForTheNextSecond() {
  const std::time_t now = std::time(nullptr);
  while (std::time(nullptr) == now) std::this_thread::sleep_for(10ms);
}

// Without a window to ask in; in one, the player chooses among them.
TEST_F(LostDeviceId, AmongSeveralFarmsTakesTheOnePlayedLast) {
  const std::string dataFolder = folder.Path() + "/data";
  const std::string first = Play(dataFolder);
  const std::string other(32, 'b');
  Files::Write(IdFile(dataFolder), other + "\n");
  Files::Delete(PreferencesFile(dataFolder));
  WaitForTheNextSecond();
  ASSERT_EQ(Play(dataFolder), other);
  Files::Write(IdFile(dataFolder), first + "\n");
  WaitForTheNextSecond();
  ASSERT_EQ(Play(dataFolder), first);
  ASSERT_EQ(FarmsOf(dataFolder), (std::vector<std::string>{first, other}));

  std::string damagedId;
  Spoil(kDamages[0], dataFolder, damagedId);
  EXPECT_EQ(Play(dataFolder), first);
  EXPECT_THAT(lastErrors, HasSubstr(" holds 2 farms; the one played last is at level 1, begun on "));
  EXPECT_EQ(FarmsOf(dataFolder), (std::vector<std::string>{first, other}));
}

// The servers elsewhere cannot be looked into: the player is told why the farm is out of reach and what brings it back,
// and plays on as a new player there, as they chose to. A folder whose id files were both deleted has played too.
TEST_F(LostDeviceId, WithOtherServersSaysWhyTheFarmCannotBeReached) {
  backend::Backend server({.dataDir = folder.Path() + "/server", .contentDir = support::BuildFolder() + "/content"});
  const std::string configuration = folder.Path() + "/servers.json";
  Files::Write(configuration, server.StartConfiguration());
  for (const std::size_t n : {0, 1}) {
    const Damage& damage = kDamages[n];
    SCOPED_TRACE(damage.name);
    const std::string dataFolder = folder.Path() + "/" + std::to_string(n);
    const std::string id = Play(dataFolder, {"--config=" + configuration});
    EXPECT_THAT(lastErrors, testing::Not(HasSubstr("id is lost")));

    std::string damagedId;
    Spoil(damage, dataFolder, damagedId);
    const std::string newId = Play(dataFolder, {"--config=" + configuration});
    EXPECT_NE(newId, id);
    EXPECT_THAT(lastErrors, HasSubstr("fernhollow: This device's id is lost: " + IdFile(dataFolder) +
                                      (damagedId.empty() ? " is missing" : " is damaged")));
    EXPECT_THAT(lastErrors,
                HasSubstr("The servers that " + configuration +
                          " names know your farm by that id alone, so it cannot be reached from this device"));
    EXPECT_THAT(lastErrors, HasSubstr("To have it back, quit and put the old id"));
    if (!damagedId.empty()) EXPECT_EQ(Files::Read(IdFile(dataFolder) + ".damaged-1"), damagedId);
    EXPECT_NE(server.GuestAccount(newId), server.GuestAccount(id));
  }
}

}  // namespace
