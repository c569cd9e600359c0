#pragma once

#include "game/Prelude.h"

namespace engine {
class Image;
}

namespace Tessel {

// Shows icons on images, loading them first.
// TODO(resources)
class IconManager {
 public:
  static IconManager& GetIns() {
    static IconManager instance;
    return instance;
  }

  void SetIcon(const std::string& path, Image* img, bool isOrid) {}
};

}  // namespace Tessel
