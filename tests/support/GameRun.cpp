#include "tests/support/GameRun.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PendingWork.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"
#include "engine/device/Application.h"
#include "engine/device/SystemInfo.h"
#include "engine/render/Rendering.h"
#include "game/framework/startup/GameEnterance.h"
#include "game/net/connection/SaveNotice.h"

namespace support {
namespace {

using namespace engine;
using namespace std::chrono_literals;

constexpr uint64_t kSeed = 1;

// The most that a loaded machine takes for one piece of the game's own work: a request, a download, a file read or a
// background job. The stepped clock stands still while it goes on, so that a busy machine plays the frames that an
// idle one plays; a frame played while it still went on would be one that no idle machine plays.
constexpr std::chrono::seconds kLongestPendingWork{120};
// With time let run, a frame waits only this long.
constexpr std::chrono::milliseconds kGlanceAtPendingWork{5};

// False when work is still going on after that long.
bool WaitForPendingWork(std::chrono::milliseconds longest) {
  const auto end = std::chrono::steady_clock::now() + longest;
  while (PendingWork::Any() && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(100us);
  return !PendingWork::Any();
}

// FERNHOLLOW_SCREEN=2400x1080 runs every scenario on a screen of that size, unless it chooses its own, and puts its
// pictures into build/screenshots/2400x1080/.
std::optional<std::pair<int, int>> ChosenScreen() {
  const char* chosen = std::getenv("FERNHOLLOW_SCREEN");
  if (!chosen) return std::nullopt;

  const std::vector<std::string> sides = Split(chosen, 'x');
  const std::optional<int> width = sides.size() == 2 ? TryParseInt(sides[0]) : std::nullopt;
  const std::optional<int> height = sides.size() == 2 ? TryParseInt(sides[1]) : std::nullopt;
  if (!width || !height || *width < 1 || *height < 1) {
    throw ScenarioFailure(Format("FERNHOLLOW_SCREEN is \"{0}\"; it should be like 2400x1080", chosen));
  }
  return std::pair(*width, *height);
}

std::string CurrentTestName() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  return test ? Replace(Format("{0}.{1}", test->test_suite_name(), test->name()), "/", "-") : "run";
}

}  // namespace

GameRun::GameRun() {
  static bool hasRun = false;
  if (std::exchange(hasRun, true)) throw ScenarioFailure("a scenario needs a process of its own: run it through ctest");

  setenv("ALSOFT_DRIVERS", "null", /*replace=*/1);
  // Tests run side by side, so the software renderer gains nothing from threads of its own.
  setenv("LP_NUM_THREADS", "0", /*replace=*/0);
  setenv("TZ", "UTC", /*replace=*/1);
  tzset();
  Clock::UseSteps(kFrameSeconds, kStartTime);
  Random::Shared() = Random(kSeed);
  if (const auto screen = ChosenScreen()) std::tie(window.width, window.height) = *screen;

  backendSettings.dataDir = DataFolder() + "/backend";
  backendSettings.contentDir = BuildFolder() + "/content";
}

backend::Backend& GameRun::Backend() {
  if (!_backend) Configure();
  return *_backend;
}

void GameRun::Configure() {
  _backend.emplace(backendSettings);
  _backend->SetTime(Clock::UnixSeconds());
  // As the game's own program listens to the backend that it runs.
  Tessel::SaveNotice::ListenTo([this] {
    Tessel::SaveNotice::FromServer news{.words = _backend->TakeSaveNotice()};
    if (const std::optional<backend::SaveRefusal> refusal = _backend->TakeSaveRefusal()) {
      news.refusal = {
          .words = refusal->words, .isUntilRestart = refusal->isUntilRestart, .keptAgain = refusal->keptAgain};
    }
    return news;
  });

  const std::string configFile = DataFolder() + "/config.json";
  Files::Write(configFile, _backend->StartConfiguration());
  Application::Configure({.packagedFolder = backendSettings.contentDir / "package",
                          .persistentFolder = DataFolder(),
                          .startConfigurationFile = configFile,
                          .isDeveloper = isDeveloper});
  Application::SetUrlOpener(nullptr);
  Log::OpenFile(Path::WithoutExtension(ScreenshotPath(CurrentTestName())) + ".log");
}

std::string GameRun::Account() {
  backend::Backend& server = Backend();
  return server.GuestAccount(SystemInfo::DeviceId());
}

void GameRun::Launch() {
  Backend();
  _engine.emplace(window);
  Node::Create("GameEnterance")->AddComponent<Tessel::GameEnterance>();
}

void GameRun::RunFrame() {
  if (!_waitsForRequests) {
    WaitForPendingWork(kGlanceAtPendingWork);
  } else if (!WaitForPendingWork(kLongestPendingWork)) {
    Fail(Format("a request, a download or a job of the game's own was still going on after {0} s of real time",
                kLongestPendingWork.count()));
  }
  _backend->SetTime(Clock::UnixSeconds());
  _engine->RunFrame(/*draw=*/false);
}

void GameRun::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

void GameRun::RunFor(double seconds) {
  RunFrames(CeilToInt(seconds / kFrameSeconds));
}

bool GameRun::TryRunUntil(const std::function<bool()>& condition, double seconds) {
  for (int framesLeft = CeilToInt(seconds / kFrameSeconds); !condition(); --framesLeft) {
    if (framesLeft == 0) return false;
    RunFrame();
  }
  return true;
}

void GameRun::RunUntil(const std::function<bool()>& condition, double seconds, Caller caller) {
  if (!TryRunUntil(condition, seconds)) Fail(Format("waited {0} s for this line's condition", seconds), caller);
}

void GameRun::RunUntilTheBackendLooks(const std::function<bool()>& condition, double realSeconds, Caller caller) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) {
      Fail(Format("waited {0} s of real time for this line's condition", realSeconds), caller);
    }
    RunFor(0.04);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

void GameRun::RunWhileTheBackendLooks(double realSeconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
  while (std::chrono::steady_clock::now() < end) {
    RunFor(0.04);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

// The game asks the server for the time when it comes back from a pause.
void GameRun::SkipTime(double seconds) {
  Clock::StretchNextFrame(seconds);
  RunFrames(2);
  Application::SetPaused(true);
  Application::SetPaused(false);
  RunFrames(4);
}

void GameRun::SetClock(int64_t unixSeconds) {
  Clock::UseSteps(kFrameSeconds, unixSeconds);
  SkipTime(0);
}

// Under the sanitizers a picture takes many seconds, and is the same as without them.
void GameRun::Screenshot(const std::string& name) {
  if (__has_feature(address_sanitizer)) return;
  const bool isOtherScreen = ChosenScreen().has_value();
  const std::string file = isOtherScreen ? Format("{0}x{1}/{2}", window.width, window.height, name) : name;
  if (isOtherScreen) Files::MakeFolders(Path::Folder(ScreenshotPath(file)));
  Files::Write(ScreenshotPath(file), Rendering::CaptureFrame().EncodePng());
}

void GameRun::Fail(const std::string& reason, Caller caller) {
  const std::string picture = CurrentTestName() + ".failed";
  if (_engine) Screenshot(picture);
  throw ScenarioFailure(
      Format("{0}:{1}: {2}; see {3}", caller.file_name(), caller.line(), reason, ScreenshotPath(picture)));
}

}  // namespace support
