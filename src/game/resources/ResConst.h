#pragma once

#include "game/Prelude.h"

namespace Tessel {

// Where resources come from.
// TODO(resources)
class ResConst {
 public:
  static void InitResConfig(const std::string& streamPath, const std::string& cacheBundlePath,
                            const std::string& cacheImagePath, const std::string& streamUrl,
                            const std::string& remoteUrlBase, bool useVar, const std::vector<std::string>& buildInRes,
                            bool localConfig, const std::string& forceLocalPath, const std::string& project,
                            const std::string& cdnDir, const std::string& fallBackCDN) {}
  static bool CheckBuildInRes(const std::string& resName) { return false; }

  static inline bool UseAllLocalRes = false;
};

}  // namespace Tessel
