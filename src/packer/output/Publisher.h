#pragma once

#include <string>
#include <vector>

namespace packer {

struct Workshop;

// How the products are divided between the package and the downloads.
struct PublishSettings {
  std::string cdnRoot;
  std::vector<std::string> remotePrefixes;
};

// Reads package.xml, and packs the fonts that it names.
PublishSettings ReadPackageFile(Workshop& workshop);

// Writes the catalog to the output folder, and returns how many files that changed.
int Publish(const Workshop& workshop, const PublishSettings& settings, const std::string& folder);

// Changes whenever a published file is added, removed or written.
std::string StampOfOutput(const std::string& folder);

}  // namespace packer
