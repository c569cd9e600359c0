#pragma once

#include "game/Prelude.h"

namespace Tessel {

class JsonNode;

struct BaseDetail {
  std::string GetIconPath() const { return "Imgs/" + path + ".png"; }
  std::string GetScenePath() const { return "mapSource/" + path; }

  int fileSize = 0;
  std::string md5;
  std::string path;
  int version = 0;
  std::string varsRes;  // The key of this bundle's variant.
};

// One entry of a bundle list.
struct BundleDetail : BaseDetail {
  static constexpr int kGameTextType = 15;

  static BundleDetail ParseJson(const JsonNode& data);

  std::vector<std::string> depends;
  int type = 0;
  std::string assetName;  // For a hot patch: "lowest version|highest version".
};

}  // namespace Tessel
