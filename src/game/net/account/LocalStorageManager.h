#pragma once

#include "game/framework/core/ISubSystem.h"

namespace Tessel {

// The service that keeps the accounts of this device.
// TODO(net)
class LocalStorageManager : public ISubSystem {
 public:
  void InitData() override {}
  void DisposeData() override {}
  void DoFrameUpdate(int time, int delta) override {}
};

}  // namespace Tessel
