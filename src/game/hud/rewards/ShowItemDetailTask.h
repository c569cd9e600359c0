#pragma once

#include "game/framework/core/SimpleTask.h"

namespace Tessel {

// Presents an important item a moment after it was gained.
class ShowItemDetailTask : public SimpleTask {
 public:
  explicit ShowItemDetailTask(int id) : _id(id) {}

  int TaskType() const override { return 1; }
  void Dispose() override {}
  void DoFrameUpdate(int64_t time, int delta) override;

 private:
  int _timeLeft = 1350;  // Milliseconds.
  int _id;
};

}  // namespace Tessel
