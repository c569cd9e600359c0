/*
 * Counts a time budget down by each frame's delta and, once nothing is left, marks itself done and
 * runs the callback it was given.
 */
#pragma once

#include "game/Prelude.h"
#include "game/framework/core/SimpleTask.h"

namespace Tessel {

// Ends a touch flash after `continueT` milliseconds.
class ColorReverTask : public SimpleTask {
 public:
  ColorReverTask(Action action, int continueT) : _action(std::move(action)), _continueT(continueT) {}

  int TaskType() const override { return 1; }
  void Dispose() override {}

  void DoFrameUpdate(int64_t /*time*/, int delta) override {
    _continueT -= delta;
    // With 300 to wait and frames of 100, the third frame reaches 0 and ends it.
    if (_continueT > 0) return;

    _isDone = true;
    _action();
  }

 private:
  Action _action;
  int _continueT;
};

}  // namespace Tessel
