// The game: reads the options, takes the data folder, starts the local backend unless it is pointed elsewhere, and runs
// the frames. What stops it from starting is said on stderr and, in a window, in a box as well.
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/LostDeviceId.h"
#include "app/StartConfiguration.h"
#include "backend/Backend.h"
#include "backend/SaveFolder.h"
#include "backend/SaveNames.h"
#include "backend/SaveWords.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/FolderLock.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/device/Application.h"
#include "engine/device/SystemDialog.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Node.h"
#include "game/framework/startup/GameEnterance.h"
#include "game/net/connection/SaveNewsPoll.h"
#include "game/net/connection/SaveNotice.h"
#include "game/resources/ResConst.h"

#if __has_feature(address_sanitizer)
// Built with the address checker, for the tests that run the game as a program, it keeps the GL driver loaded: once the
// driver is unloaded with the window, what its globals held would count as leaked, and every start that played would
// end as failed.
extern "C" int dlclose(void*) {
  return 0;
}
#endif

namespace {

using namespace engine;

constexpr const char* kOwnProgram = "/proc/self/exe";
constexpr int kSmallestSide = 200;
constexpr int kLargestSide = 8192;
constexpr const char* kStartFailureTitle = "Fernhollow cannot start";

struct Options {
  std::string dataFolder;
  std::string configFile;
  std::string screenshotFile;
  WindowOptions window{.title = "Fernhollow"};
  int frames = 0;
  bool isDeveloper = false;
};

std::string DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome) return Path::Join(dataHome, "fernhollow");

  const char* home = std::getenv("HOME");
  return Path::Join(home ? home : ".", ".local/share/fernhollow");
}

void ReadWindowSize(const std::string& text, WindowOptions& window) {
  const std::vector<std::string> sides = Split(text, 'x');
  window.width = ParseInt(sides.front());
  window.height = ParseInt(sides.back());

  const auto fits = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
  if (sides.size() != 2 || !fits(window.width) || !fits(window.height)) {
    throw CLI::ValidationError("--size", "expected a size such as 1280x720");
  }
}

// The library's own check says far more than that, and names its types.
CLI::Validator AboveZero() {
  const auto check = [](const std::string& text) {
    const std::optional<int> number = TryParseInt(text);
    return number && *number > 0 ? std::string() : "expected a number of frames above 0, such as 600";
  };
  return CLI::Validator(check, "N>0");
}

// Nothing after --help.
std::optional<Options> ReadOptions(int argc, char** argv) {
  Options options{.dataFolder = DefaultDataFolder()};
  const auto readSize = [&](const std::string& text) { ReadWindowSize(text, options.window); };

  CLI::App app("Fernhollow, a farm-and-explore game.");
  app.add_option("--data-dir", options.dataFolder, "Where saves, downloads and the log are kept")
      ->capture_default_str();
  // A file that is not there is told, as the file's other faults are, once there may be a window to tell it in.
  app.add_option("--config", options.configFile, "A start configuration for other servers; no backend is started");
  app.add_option_function<std::string>("--size", readSize, "The window's size")->type_name("WxH");
  app.add_flag("--developer", options.isDeveloper, "Show the developer tools");
  app.add_flag("--headless", options.window.isHeadless, "Draw without a display");
  app.add_option("--frames", options.frames, "Quit after this many frames")->check(AboveZero());
  app.add_option("--screenshot", options.screenshotFile, "Save the last frame as a PNG file");

  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    std::fputs(app.help().c_str(), stdout);
    return std::nullopt;
  }
  return options;
}

void RunFrames(const Options& options) {
  Engine engine(options.window);
  Node::Create("GameEnterance")->AddComponent<Tessel::GameEnterance>();

  while (Application::RequestedExit() == ExitRequest::None) {
    engine.RunFrame();
    if (Clock::FrameCount() == options.frames) Application::Quit();
  }

  if (!options.screenshotFile.empty() && !Files::Write(options.screenshotFile, Rendering::CaptureFrame().EncodePng())) {
    throw std::runtime_error("Cannot write " + options.screenshotFile);
  }
}

// Held for the whole run, so that a second game on the same folder neither plays the same save nor writes over the
// first one's files. Made when missing; throws when it is not a folder that the game may write to.
FolderLock TakeDataFolder(const std::string& folder) {
  return backend::TakeWritableFolder(folder);
}

// Asks the player what takes the place of a damaged or missing save. Nothing when they would rather quit.
std::optional<backend::Replacement> AskWhatReplacesSave(const backend::SaveToReplace& unopened, bool isHeadless) {
  if (isHeadless) return std::nullopt;

  SystemDialog question{.title = unopened.BoxTitle(), .text = unopened.BoxText(), .buttons = {}};
  for (const backend::Replacement choice : unopened.Choices()) question.buttons.emplace_back(backend::Label(choice));
  question.buttons.emplace_back("Quit");

  const std::optional<int> chosen = SystemDialogs::Show(question);
  if (!chosen || *chosen >= static_cast<int>(unopened.Choices().size())) return std::nullopt;
  return unopened.Choices()[*chosen];
}

std::string LogFile(const Options& options) {
  return Path::Join(options.dataFolder, "fernhollow.log");
}

// A start that does not play adds what it said to the end of the log, which keeps the last one that played.
void EndRefusedLog(const Options& options) {
  Log::AppendToFile(LogFile(options));
}

void StartOwnBackend(std::optional<backend::Backend>& backend, backend::Settings settings, const Options& options) {
  // Asked while the backend holds the save's folder, so no other program opens it before the choice is played.
  settings.replaceSave = [isHeadless = options.window.isHeadless](const backend::SaveToReplace& unopened) {
    return AskWhatReplacesSave(unopened, isHeadless);
  };
  backend.emplace(settings);
}

// A data folder moved or renamed as a whole while the game plays takes the game's own files with it, so that nothing is
// made at the old name; the backend, which moves with it, tells the player where it went.
void FollowDataFolder(const FolderLock& lock) {
  const std::string was = Application::PersistentFolder();
  if (lock.Holds(was)) return;
  const std::optional<std::string> now = lock.Where();
  if (!now) return;
  Application::FollowPersistentFolder(*now);
  Tessel::ResConst::FollowPersistentFolder(was, Application::PersistentFolder());
}

// Before the first sign-in. False when the player would rather quit than play on.
bool PlaysOnWithoutTheLostDeviceId(backend::Backend* backend, const Options& options) {
  if (!backend) return app::TellFarmOfLostDeviceIdIsOutOfReach(options.configFile, options.window.isHeadless);
  return app::FindFarmOfLostDeviceId(*backend, Path::Join(options.dataFolder, backend::kGamesSaveFolder),
                                     options.window.isHeadless);
}

// Another server's start configuration, before anything is made in the data folder for it.
void CheckOtherServers(const Options& options) {
  if (options.configFile.empty()) return;

  app::CheckStartConfiguration(options.configFile);
  app::CheckServersAnswer(options.configFile);
}

void Play(const Options& options) {
  CheckOtherServers(options);
  // The folder above the game's data folder, given in its place.
  const bool usesOwnBackend = options.configFile.empty();
  if (usesOwnBackend) {
    backend::RefuseANewSaveBesideAFarm(Path::Join(options.dataFolder, backend::kGamesSaveFolder), options.dataFolder);
  }
  const bool isNewFolder = !std::filesystem::exists(options.dataFolder);
  const FolderLock lock = TakeDataFolder(options.dataFolder);

  const std::string content = std::filesystem::read_symlink(kOwnProgram).parent_path() / "content";
  const std::string configFile = usesOwnBackend ? Path::Join(options.dataFolder, "config.json") : options.configFile;

  Application::Configure({.packagedFolder = Path::Join(content, "package"),
                          .persistentFolder = options.dataFolder,
                          .startConfigurationFile = configFile,
                          .isDeveloper = options.isDeveloper});

  std::optional<backend::Backend> backend;
  if (usesOwnBackend) {
    try {
      StartOwnBackend(backend,
                      {.dataDir = Path::Join(options.dataFolder, backend::kGamesSaveFolder), .contentDir = content},
                      options);
    } catch (const backend::UnusableSave&) {
      // The refusal says that nothing has been changed: a data folder that this start made goes again.
      std::error_code ignored;
      if (isNewFolder) std::filesystem::remove(options.dataFolder, ignored);
      throw;
    } catch (const backend::SaveToReplace&) {
      // Nothing is played, as at the old name of a data folder that was moved: a data folder that this start made goes
      // again, as the backend's own folder in it did.
      std::error_code ignored;
      if (isNewFolder) std::filesystem::remove(options.dataFolder, ignored);
      throw;
    }
    if (!Files::Write(configFile, backend->StartConfiguration()))
      throw std::runtime_error("Cannot write " + configFile);
  }
  if (!PlaysOnWithoutTheLostDeviceId(backend ? &*backend : nullptr, options)) return EndRefusedLog(options);
  // Only now is it sure that this start plays, and its log may take the place of the last one that did.
  Log::OpenFile(LogFile(options));
  // What the backend sees of the save is told as it sees it, without waiting for a request to carry it; the game's own
  // files follow a data folder that was moved as soon as the frame sees it, before anything is written at the old name.
  // A backend in another program is asked what it sees every second.
  if (backend) {
    Tessel::SaveNotice::ListenTo([&backend, &lock] {
      FollowDataFolder(lock);
      Tessel::SaveNotice::FromServer news{.words = backend->TakeSaveNotice()};
      if (const std::optional<backend::SaveRefusal> refusal = backend->TakeSaveRefusal()) {
        news.refusal = {
            .words = refusal->words, .isUntilRestart = refusal->isUntilRestart, .keptAgain = refusal->keptAgain};
      }
      return news;
    });
  } else {
    Tessel::SaveNotice::ListenTo(Tessel::SaveNewsPoll::Listener(), /*isServerHere=*/false);
  }
  RunFrames(options);
  // A notice taken in the last frames, as of a file that another program put in the save's place just before the
  // window closed, would else be told to no one.
  if (backend) backend->GiveBackSaveNotices(Tessel::SaveNotice::TakeUntold());
  Tessel::SaveNotice::ListenTo(nullptr);
}

// A player who started the game from the desktop sees no stderr. The box is logged as it is shown, but in a folder
// that is not the game's to write in.
void ReportFailure(const std::string& text, const Options& options, bool isOwnFolder = true) {
  std::fprintf(stderr, "fernhollow: %s\n", text.c_str());
  if (options.window.isHeadless) {
    Log::Warning(Format("{0}: {1}", kStartFailureTitle, text));
  } else {
    SystemDialogs::Show({.title = kStartFailureTitle, .text = text});
  }
  if (isOwnFolder) EndRefusedLog(options);
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<Options> options;
  try {
    options = ReadOptions(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "fernhollow: %s\n", error.what());
    return EXIT_FAILURE;
  }
  if (!options) return EXIT_SUCCESS;

  try {
    Play(*options);
    if (Application::RequestedExit() != ExitRequest::Restart) return EXIT_SUCCESS;

    execv(kOwnProgram, argv);
    throw std::runtime_error("Cannot start again");
  } catch (const backend::SaveToReplace& unopened) {
    // The player has been asked already, where there was a window to ask in, and chose to quit: the box said what
    // they may do. Without one, they are told how to choose by hand.
    const std::string told = options->window.isHeadless ? unopened.WithoutABox() : std::string(unopened.what());
    std::fprintf(stderr, "fernhollow: %s\n", told.c_str());
    if (options->window.isHeadless) Log::Warning(told);
    EndRefusedLog(*options);
    return EXIT_FAILURE;
  } catch (const backend::AboveAFarm& refused) {
    ReportFailure(refused.what(), *options, /*isOwnFolder=*/false);
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    ReportFailure(error.what(), *options);
    return EXIT_FAILURE;
  }
}
