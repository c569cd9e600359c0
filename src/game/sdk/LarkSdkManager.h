#pragma once

#include "game/Prelude.h"

namespace Tessel {

// The game's contact with the publisher's services.
// TODO(sdk)
class LarkSdkManager {
 public:
  static LarkSdkManager& GetIns() {
    static LarkSdkManager instance;
    return instance;
  }

  void StartUp() {}
  std::string GetCountry() const { return {}; }
};

}  // namespace Tessel
