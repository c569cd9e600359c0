// The real program, started without a display on a data folder that it cannot simply play on.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <thread>

#include "backend/Backend.h"
#include "engine/base/Files.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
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
  pid_t Start(const std::string& dataFolder, int frames, std::vector<std::string> options = {}) {
    std::vector<std::string> arguments = {support::BuildFolder() + "/fernhollow", "--headless", "--size=320x200",
                                          "--frames=" + std::to_string(frames), "--data-dir=" + dataFolder};
    arguments.insert(arguments.end(), options.begin(), options.end());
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
  Ending Run(const std::string& dataFolder, int frames = 300, std::vector<std::string> options = {}) {
    return WaitFor(Start(dataFolder, frames, std::move(options)), dataFolder);
  }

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
    std::string told;  // What follows "The start configuration <file>", or the whole words with "@" for the file.
  };
  const Row rows[] = {
      {"a missing colon", edited("\"gameService\": ", "\"gameService\" "), 300,
       " is not valid JSON: on line 8, column 23, a colon should come here, between a member's name and its value."},
      {"a cut-off file", configuration.substr(0, configuration.find("  \"feedbackUrl\"")), 300,
       " is not valid JSON: on line 5, column 1, the file ends before every { and [ is closed."},
      {"a word without quotes", edited("\"fernhollow\",", "fernhollow,"), 300,
       " is not valid JSON: on line 7, column 19, there is a word that JSON does not know"},
      {"a missing member", edited("  \"accountUrl\": \"" + closed + "\",\n", ""), 300,
       " lacks \"accountUrl\", the sign-in server's address."},
      {"a number for an address", edited("\"serverUrl\": \"" + closed + "\"", "\"serverUrl\": 8700"), 300,
       "\"serverUrl\" on line 4 of the start configuration @ should be text in double quotes"},
      {"an empty name", edited("\"/game\"", "\"\""), 300,
       "\"gameService\" on line 8 of the start configuration @ is empty; it should give the game service's path"},
      {"a list in place of the object", "[" + configuration + "]", 300, " should hold one JSON object, in { }."},
      {"a server that is not running", configuration, 300,
       "The game cannot reach " + closed + ", which the start configuration @ gives as \"accountUrl\": "},
      {"no frames at all", "", -1, ""},
  };

  for (const Row& row : rows) {
    const std::string dataFolder = folder.Path() + "/data";
    const std::string file = folder.Path() + "/config.json";
    std::vector<std::string> options;
    if (!row.text.empty()) {
      Files::Write(file, row.text);
      options.push_back("--config=" + file);
    }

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

}  // namespace
