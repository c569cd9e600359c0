// The lists through which the game finds its files.
#pragma once

#include <string>
#include <vector>

#include "packer/output/Catalog.h"

namespace packer {

// Adds the two bundle lists. `mapObjects` is the JSON array of the map-object records.
void AddBundleLists(Catalog& catalog, const std::string& mapObjects);

// The "data" of the version service's reply.
std::string MakeServerList(const Catalog& catalog);

// The digest of each packaged file, by key.
std::string MakePackagedList(const std::vector<const Product*>& packaged);

// The index of engine::BuiltinResources.
std::string MakeBuiltinIndex(const std::vector<const Product*>& packaged);

// Where the game asks for a file, below the download root.
std::string DownloadPath(const Product& product, const std::string& cdnRoot);

}  // namespace packer
