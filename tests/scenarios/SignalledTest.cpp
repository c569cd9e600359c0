// The real program without a display, asked to end by a signal, as a service manager or a desktop's log-out does.
#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backend/Backend.h"
#include "engine/base/Files.h"
#include "tests/support/common/Child.h"
#include "tests/support/common/TestFolders.h"

namespace {

using namespace std::chrono_literals;
using engine::Files;
using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

bool WaitUntil(const std::function<bool()>& condition, std::chrono::seconds longest) {
  const auto end = std::chrono::steady_clock::now() + longest;
  while (!condition() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(20ms);
  return condition();
}

// The software renderer draws on threads of its own. With one of them, as on a machine with one core, the drawing
// falls behind the game on any machine, as it does with all of them on a loaded one.
class OneDrawingThread {
 public:
  OneDrawingThread() { setenv("LP_NUM_THREADS", "1", /*overwrite=*/1); }
  ~OneDrawingThread() { unsetenv("LP_NUM_THREADS"); }
};

// Seconds of play after the login, in which nothing is shown and everything is drawn, and then a signal: the game ends
// within seconds, not after everything that it has not yet drawn, and its save is closed with what was kept in it.
TEST(Signalled, AHeadlessGameEndsSoonWithItsSaveClosedAndKept) {
  const support::TemporaryFolder folder;
  const std::string dataFolder = folder.Path() + "/fernhollow";
  const std::string log = dataFolder + "/fernhollow.log";
  const auto logSays = [&](const std::string& words) {
    return Files::Read(log).value_or("").find(words) != std::string::npos;
  };

  std::optional<support::Child> game;
  {
    const OneDrawingThread oneThread;
    game.emplace(support::Child::Start(
        {support::BuildFolder() + "/fernhollow", "--headless", "--frames=1000000", "--data-dir=" + dataFolder},
        "/dev/null", folder.Path() + "/errors"));
  }
  ASSERT_TRUE(WaitUntil([&] { return logSays("login result"); }, 90s)) << Files::Read(log).value_or("no log");
  std::this_thread::sleep_for(15s);

  ASSERT_EQ(kill(game->Id(), SIGTERM), 0);
  const auto signalled = std::chrono::steady_clock::now();
  const support::Child::Ending ended = game->WaitFor(120s);
  const auto took = std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - signalled);
  EXPECT_EQ(ended.code, 0) << Files::Read(folder.Path() + "/errors").value_or("");
  EXPECT_LT(took, 20s) << "The game went on for " << took.count() << " s after the signal";

  EXPECT_FALSE(Files::Exists(dataFolder + "/backend/backend.sqlite-wal")) << "The save was left open";
  EXPECT_THAT(Files::Read(log).value_or(""), Not(AnyOf(HasSubstr(" error: "), HasSubstr(" exception: "))));
  backend::Backend kept({.dataDir = dataFolder + "/backend", .contentDir = support::BuildFolder() + "/content"});
  // The farm that the login made, and what it holds, kept after the game's own backend closed it.
  const std::vector<backend::DeviceFarm> farms = kept.DeviceFarms();
  ASSERT_EQ(farms.size(), 1u);
  EXPECT_EQ(farms.front().device + "\n", Files::Read(dataFolder + "/device-id").value_or("none"));
  EXPECT_THAT(kept.ExportSave(std::to_string(farms.front().account)), HasSubstr("role_data"));
}

}  // namespace
