// Turns the text sources of content/ into the package, the download tree and the lists. See content/README.md.
#pragma once

#include <string>
#include <vector>

namespace packer {

// A small step of the tutorial that the game's code names, and where: the file is named from the content folder.
struct NamedTutorialStep {
  int step = 0;
  int smallStep = 0;
  std::string file;
  int line = 0;
};

struct PackSettings {
  std::string contentFolder;
  std::string outputFolder;
  std::string cacheFolder;

  // The paths of templates that the game's code is known to ask for.
  std::vector<std::string> requiredTemplates;
  // Each must have its row in the tutorial table.
  std::vector<NamedTutorialStep> tutorialSteps;
};

struct PackResult {
  // "file:line: reason", with the file named from the content folder. With any of these nothing was written.
  std::vector<std::string> problems;
  int changedFiles = 0;
};

// Throws when the output cannot be written.
PackResult Pack(const PackSettings& settings);

}  // namespace packer
