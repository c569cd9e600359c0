// fernhollow-packer: makes what the game reads from the text sources of the content.
#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/ui/UIPanelDetailedList.h"
#include "packer/Packer.h"

namespace {

// The compiler gives the source file as it found it; the packer names files from the content folder beside src/.
std::string FromContentFolder(std::string_view source) {
  const size_t start = source.rfind("src/");
  return start == std::string_view::npos ? std::string(source) : "../" + std::string(source.substr(start));
}

std::vector<packer::NamedTutorialStep> NamedTutorialSteps() {
  std::vector<packer::NamedTutorialStep> named;
  for (const auto& name : Tessel::NamedSmallStep::Definitions()) {
    named.push_back({name.pair.step, name.pair.smallStep, FromContentFolder(name.file), name.line});
  }
  return named;
}

int Run(packer::PackSettings settings) {
  if (settings.cacheFolder.empty()) settings.cacheFolder = engine::Path::Join(settings.outputFolder, "cache");
  settings.requiredTemplates = Tessel::UIPanelDetailedList::RequiredTemplates();
  settings.tutorialSteps = NamedTutorialSteps();

  // What the engine logs while it checks a file comes back as a problem of that file.
  engine::Log::SetTerminalOutput(false);
  const packer::PackResult result = packer::Pack(settings);
  for (const std::string& problem : result.problems) {
    std::cerr << "error: " << engine::Path::Join(settings.contentFolder, problem) << '\n';
  }
  if (result.changedFiles > 0) std::cout << "Packed the content: " << result.changedFiles << " files changed\n";
  return result.problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    packer::PackSettings settings;
    CLI::App app("Packs Fernhollow's content into the package, the download tree and their lists.");
    app.failure_message([](const CLI::App*, const CLI::Error& error) { return std::string(error.what()) + "\n"; });
    app.add_option("--content", settings.contentFolder, "The text sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("--out", settings.outputFolder, "Where the packed content goes")->required();
    app.add_option("--cache", settings.cacheFolder, "Keeps rasterised art and encoded sound (default: OUT/cache)");
    CLI11_PARSE(app, argc, argv);

    return Run(std::move(settings));
  } catch (const std::exception& failure) {
    std::cerr << "error: " << failure.what() << '\n';
    return EXIT_FAILURE;
  }
}
