// fernhollow-backend: the local backend on its own, for games started with --config.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/Backend.h"
#include "backend/SaveFolder.h"
#include "backend/SaveNames.h"
#include "backend/SaveWords.h"

namespace {

namespace fs = std::filesystem;

constexpr int kHighestPort = 65535;

// A game's data folder, given as it is, keeps its farm in backend/: that farm is served, as the game serves it, where a
// new save beside it would seem to have lost it. One that holds another save beside its backend/ is refused, with
// nothing changed, since which of the two is meant cannot be told.
std::optional<backend::GamesDataFolder> GamesDataFolderIn(const fs::path& given) {
  backend::GamesDataFolder games{.folder = given};
  std::error_code error;
  if (!fs::is_directory(games.GamesSave(), error)) return std::nullopt;

  games.saveBeside = backend::FilesOfASave(given);
  if (games.saveBeside.empty()) return games;
  if (backend::FilesOfASave(games.GamesSave()).empty()) return std::nullopt;
  throw std::runtime_error(games.Refused());
}

void AddOptions(CLI::App& app, backend::Settings& settings) {
  app.add_option("--port", settings.port, "Loopback port; 0 takes a free one")->check(CLI::Range(0, kHighestPort));
  app.add_option("--data-dir", settings.dataDir,
                 "Folder for the database and the problem reports, or a game's data folder, whose farm is served")
      ->required();
  app.add_option("--content-dir", settings.contentDir, "The packed content")->capture_default_str();
  app.add_option("--salt", settings.salt, "Salt of the request tokens");
  app.add_option("--gateway-key", settings.gatewayKey, "Demand gateway signatures made with this key");
  app.add_option("--game-key", settings.gameKey, "Key that authorises guest sign-ins");
}

void ServeUntilStopped(const backend::Settings& settings, const std::optional<backend::GamesDataFolder>& games) {
  // Blocked before the server's threads start, so that only sigwait sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  backend::Backend backend(settings);
  if (games) std::cerr << "fernhollow-backend: " << games->Served() << '\n';
  // What the last run saw of the save as it stopped, such as a file written over it just before, kept beside it.
  if (const std::string untold = backend.TakeSaveNotice(); !untold.empty()) {
    std::cerr << "fernhollow-backend: " << untold << '\n';
  }
  std::cout << backend.StartConfiguration() << std::endl;

  int received = 0;
  sigwait(&stopSignals, &received);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    backend::Settings settings;
    settings.contentDir = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "content";
    // A game that plays with this program cannot start it again by starting again itself.
    settings.startedAgain = "fernhollow-backend";

    CLI::App app("Fernhollow's local backend. Its first line of output is the start configuration for a game.");
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
    AddOptions(app, settings);
    CLI11_PARSE(app, argc, argv);
    // The words of the save's faults reach a game started elsewhere, for which a folder named from here means nothing.
    settings.dataDir = fs::absolute(settings.dataDir).lexically_normal();
    const std::optional<backend::GamesDataFolder> games = GamesDataFolderIn(settings.dataDir);
    if (games) settings.dataDir = games->GamesSave();
    // The folder above a game's data folder, given in its place.
    if (!games) backend::RefuseANewSaveBesideAFarm(settings.dataDir, settings.dataDir);

    ServeUntilStopped(settings, games);
    return EXIT_SUCCESS;
  } catch (const backend::SaveToReplace& unopened) {
    // The game asks what takes the save's place; this program has no box to ask in.
    std::cerr << "fernhollow-backend: " << unopened.WithoutABox() << '\n';
    return EXIT_FAILURE;
  } catch (const std::exception& failure) {
    std::cerr << "fernhollow-backend: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
