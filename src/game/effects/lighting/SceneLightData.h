#pragma once

#include "game/Prelude.h"

namespace Tessel {

class GNightPointLight;

// The registry of night lights.
// TODO(effects)
class SceneLightData {
 public:
  static void RegCallBack(Callback<void(GNightPointLight*)> reg, Callback<void(GNightPointLight*)> unReg) {}
};

}  // namespace Tessel
