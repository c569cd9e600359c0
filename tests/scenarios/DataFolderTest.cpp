// The real program, started without a display on a data folder that it cannot simply play on.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "backend/Backend.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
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

  // Started, and left to run until it is waited for.
  pid_t Start(const std::string& dataFolder, int frames) {
    std::string arguments[] = {support::BuildFolder() + "/fernhollow", "--headless", "--size=320x200",
                               "--frames=" + std::to_string(frames), "--data-dir=" + dataFolder};
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, STDERR_FILENO, ErrorsFile(dataFolder).c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t process = 0;
    EXPECT_EQ(posix_spawn(&process, argv.front(), &files, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&files);
    return process;
  }

  Ending WaitFor(pid_t process, const std::string& dataFolder, std::chrono::seconds longest = 60s) {
    const auto end = std::chrono::steady_clock::now() + longest;
    int status = 0;
    while (waitpid(process, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) {
        kill(process, SIGKILL);
        waitpid(process, nullptr, 0);
        return {.errors = Files::Read(ErrorsFile(dataFolder)).value_or("")};
      }
      std::this_thread::sleep_for(10ms);
    }
    return {.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1,
            .errors = Files::Read(ErrorsFile(dataFolder)).value_or("")};
  }

  // A few seconds' play at most: enough to log in, when nothing stops it.
  Ending Run(const std::string& dataFolder) { return WaitFor(Start(dataFolder, 300), dataFolder); }

  std::string ErrorsFile(const std::string& dataFolder) const {
    return folder.Path() + "/" + std::filesystem::path(dataFolder).filename().string() + ".errors";
  }

  support::TemporaryFolder folder;
};

TEST_F(DataFolder, ThatCannotHoldFilesIsNamedAndEndsTheGame) {
  Files::Write(folder.Path() + "/file", "");
  for (const std::string dataFolder : {folder.Path() + "/file", folder.Path() + "/file/below"}) {
    const Ending ending = Run(dataFolder);
    EXPECT_EQ(ending.code, 1) << dataFolder;
    EXPECT_THAT(ending.errors, HasSubstr("fernhollow: Cannot keep the game's files in " + dataFolder + ": "));
  }
}

TEST_F(DataFolder, ASecondGameOnItSaysSoAndLeavesTheFirstAlone) {
  const std::string shared = folder.Path() + "/shared";
  const pid_t first = Start(shared, 1'000'000);
  const auto end = std::chrono::steady_clock::now() + 60s;
  while (!Files::Exists(shared + "/config.json") && std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(10ms);
  }
  const std::string firstConfiguration = Files::Read(shared + "/config.json").value_or("none");

  const std::string other = folder.Path() + "/other";
  std::filesystem::create_symlink(shared, other);
  const Ending second = Run(other);
  EXPECT_EQ(second.code, 1);
  EXPECT_THAT(second.errors, HasSubstr("fernhollow: The game is already open on the folder " + other + "."));

  EXPECT_EQ(WaitFor(first, shared, 0s).code, -1) << "the first game ended";
  EXPECT_EQ(Files::Read(shared + "/config.json"), firstConfiguration);
  EXPECT_FALSE(Files::Exists(shared + "/fernhollow.log.previous"));
}

TEST_F(DataFolder, ADamagedSaveIsSetAsideAndNamedAtEveryStart) {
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

    const std::string keptAs = dataFolder + "/backend/backend.damaged-1.sqlite";
    for (int start = 0; start < 2; ++start) {
      const Ending ending = Run(dataFolder);
      EXPECT_EQ(ending.code, 1);
      EXPECT_THAT(ending.errors, HasSubstr("fernhollow: The save is damaged. It has been set aside, unchanged, as " +
                                           keptAs + ". There is no sound copy of it."));
      EXPECT_TRUE(Files::Read(keptAs) == bytes);
      EXPECT_FALSE(Files::Exists(save));
    }
  }
}

}  // namespace
