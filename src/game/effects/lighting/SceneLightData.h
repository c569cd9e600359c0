#pragma once

#include "game/Prelude.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Tessel {

class GNightPointLight;

// The registry of night lights.
// TODO(effects)
class SceneLightData {
 public:
  static void RegCallBack(Callback<void(GNightPointLight*)> reg, Callback<void(GNightPointLight*)> unReg) {}
  static void postData(Camera* cam) {}
  static void clear() {}
};

}  // namespace Tessel
