#pragma once

#include "game/framework/core/SimpleTask.h"

namespace Tessel {

// Presents an important item a moment after it was gained.
// TODO(hud)
class ShowItemDetailTask : public SimpleTask {
 public:
  explicit ShowItemDetailTask(int id) {}

  int TaskType() const override { return 0; }
  void Dispose() override {}
  void DoFrameUpdate(int time, int delta) override { _isDone = true; }
};

}  // namespace Tessel
