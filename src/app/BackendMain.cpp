// fernhollow-backend: the local backend on its own, for games started with --config.
#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "backend/Backend.h"
#include "backend/SaveWords.h"

namespace {

constexpr int kHighestPort = 65535;

void AddOptions(CLI::App& app, backend::Settings& settings) {
  app.add_option("--port", settings.port, "Loopback port; 0 takes a free one")->check(CLI::Range(0, kHighestPort));
  app.add_option("--data-dir", settings.dataDir, "Folder for the database and the problem reports")->required();
  app.add_option("--content-dir", settings.contentDir, "The packed content")->capture_default_str();
  app.add_option("--salt", settings.salt, "Salt of the request tokens");
  app.add_option("--gateway-key", settings.gatewayKey, "Demand gateway signatures made with this key");
  app.add_option("--game-key", settings.gameKey, "Key that authorises guest sign-ins");
}

void ServeUntilStopped(const backend::Settings& settings) {
  // Blocked before the server's threads start, so that only sigwait sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const backend::Backend backend(settings);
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

    ServeUntilStopped(settings);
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
