#pragma once

#include "game/Prelude.h"
#include "game/framework/core/SimpleTask.h"

namespace Tessel {

class PassData;

// Waits for the end stamp of a closing scene, and then has its record finish it.
class SceneCloseTask : public SimpleTask {
 public:
  explicit SceneCloseTask(Handle<PassData> passData) : _passData(std::move(passData)) {}

  int TaskType() const override { return 1; }
  void DoFrameUpdate(int64_t time, int delta) override;
  void Dispose() override { _isDone = true; }

 private:
  Handle<PassData> _passData;
};

}  // namespace Tessel
