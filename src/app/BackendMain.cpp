// fernhollow-backend: the local backend on its own, for games started with --config.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "backend/Backend.h"
#include "backend/SaveWords.h"

namespace {

namespace fs = std::filesystem;

constexpr int kHighestPort = 65535;
// Where a game's data folder keeps its save, beside its preferences, downloads and log.
constexpr const char* kGamesSaveFolder = "backend";

// The files of a save in that folder, sorted: the save, its log, its copies and whatever was set aside, all named after
// it.
std::vector<fs::path> FilesOfASave(const fs::path& folder) {
  std::vector<fs::path> files;
  std::error_code error;
  const std::string prefix = backend::SaveFile(folder).Save().stem().string() + ".";
  for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
    if (entry->path().filename().string().starts_with(prefix)) files.push_back(entry->path());
  }
  std::ranges::sort(files);
  return files;
}

// The folder whose save is served. A game's data folder, given as it is, keeps its farm in backend/: that farm is
// served, as the game serves it, where a new save beside it would seem to have lost it. One that holds another save
// beside its backend/ is refused, with nothing changed, since which of the two is meant cannot be told.
fs::path FolderToServe(const fs::path& given) {
  const fs::path games = given / kGamesSaveFolder;
  std::error_code error;
  if (!fs::is_directory(games, error)) return given;

  const std::vector<fs::path> beside = FilesOfASave(given);
  if (beside.empty()) return games;
  if (FilesOfASave(games).empty()) return given;

  std::string named;
  for (const fs::path& file : beside) named += (named.empty() ? "" : ", ") + file.string();
  throw std::runtime_error("The folder " + given.string() + " is a game's data folder, whose farm is in " +
                           games.string() + ", and it holds another save beside it: " + named +
                           ". Nothing has been changed. To serve the game's farm, name " + games.string() +
                           " with --data-dir; to serve the other, move its files into a folder of their own " +
                           "and name that.");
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

// `given` is the folder named with --data-dir, which may hold the served one.
void ServeUntilStopped(const backend::Settings& settings, const fs::path& given) {
  // Blocked before the server's threads start, so that only sigwait sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const backend::Backend backend(settings);
  if (settings.dataDir != given) {
    std::cerr << "fernhollow-backend: " << given.string() << " is a game's data folder: serving its farm, in "
              << settings.dataDir.string() << ".\n";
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

    CLI::App app("Fernhollow's local backend. Its first line of output is the start configuration for a game.");
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
    AddOptions(app, settings);
    CLI11_PARSE(app, argc, argv);
    const fs::path given = settings.dataDir;
    settings.dataDir = FolderToServe(given);

    ServeUntilStopped(settings, given);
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
