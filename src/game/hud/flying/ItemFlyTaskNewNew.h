#pragma once

#include "game/framework/core/SimpleTask.h"

namespace Tessel {

// Drops an item's icons and flies them to the HUD.
// TODO(hud)
class ItemFlyTaskNewNew : public SimpleTask {
 public:
  void Init(int delay, Node* flyRoot, Vec3 startPos, Vec3 targetPos, int id, int cnt, Action callback) {}

  int TaskType() const override { return 0; }
  void Dispose() override {}
  void DoFrameUpdate(int time, int delta) override { _isDone = true; }
};

}  // namespace Tessel
