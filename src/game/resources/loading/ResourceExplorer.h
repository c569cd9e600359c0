#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"
#include "game/framework/core/ISubSystem.h"

namespace Tessel {

// The service that advances load tasks and loaders.
// TODO(resources)
class ResourceExplorer : public Component, public ISubSystem {
 public:
  void SetMaxPerformance() {}

  void InitData() override {}
  void DisposeData() override {}
  void DoFrameUpdate(int time, int delta) override {}
};

}  // namespace Tessel
