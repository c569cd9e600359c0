#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Opens the problem report when three fingers slide sideways, or on F12.
class MultiFinger : public Component {
 private:
  static constexpr size_t kFingerCount = 3;

  void OnUpdate() override;
  void ThreeFingerDetect();
  static void TouchHandler() { ShowHandler(); }
  static void KeyDownHandler() { ShowHandler(); }
  static void ShowHandler();

  // Where the fingers were when the last of them came down.
  std::array<Vec2, kFingerCount> _oldPositions{};
};

}  // namespace Tessel
