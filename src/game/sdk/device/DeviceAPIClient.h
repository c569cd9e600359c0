#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

using DeviceQueryCallback = Callback<void(bool success, int level, int adjustLeft, int adjustRight)>;

// Asks the device-profile service for this device's quality level.
// TODO(sdk)
class DeviceAPIClient : public Component {
 public:
  void StartQueryDevice(const std::string& project, DeviceQueryCallback callback) {}
};

}  // namespace Tessel
