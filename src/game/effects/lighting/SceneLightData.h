#pragma once

#include "game/Prelude.h"

namespace engine {
class Camera;
}  // namespace engine

namespace Tessel {

class GNightPointLight;

// The slots through which lamps reach the shaders at night, as the globals "_ptLight0" to "_ptLight7", and the bridge
// from the lamps to whoever brightens their surroundings.
class SceneLightData {
 public:
  using OnLightCallBack = Callback<void(GNightPointLight*)>;

  static constexpr int POINT_COUNT = 8;
  static constexpr int kNoSlot = -1;

  static void RegCallBack(OnLightCallBack reg, OnLightCallBack unReg);
  static void OnBindLight(GNightPointLight& light);
  static void UnRegPointLight(GNightPointLight& light);

  // Unique in this run, and at least 1.
  static int applyLightSign();
  // Returns the slot that was written, or kNoSlot when all are taken. `lightidx` is the slot that the light had
  // before. `radius` is in map pixels; 1 or less frees the slot.
  static int postLightInfo(int lightidx, int sign, float px, float py, float encodecolor, float radius);
  // Publishes the slots that have changed.
  static void postData(Camera* cam);
  static void clear();
  static bool IsDataChanged();
};

}  // namespace Tessel
