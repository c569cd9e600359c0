#pragma once

#include "game/Prelude.h"

namespace Tessel {

struct BundleInfo {
  int Type = 0;
  std::string Source;
  std::string Md5;
};

// A bundle's description in words.
struct BundleDesc {
  std::string mContent;
};

using BundleInfoCollection = std::vector<BundleInfo>;

// A folder's own list of its bundles, "ResourceMap.txt".
class BundlesMap {
 public:
  // Empty when the folder has no list. Throws JsonSyntaxError for a damaged one.
  static BundleInfoCollection Read(const std::string& folder);
};

}  // namespace Tessel
