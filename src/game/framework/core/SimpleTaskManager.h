#pragma once

#include <list>

#include "game/framework/core/ISubSystem.h"
#include "game/framework/core/SimpleTask.h"

namespace Tessel {

// Ticks tasks in the order of their addition. One added during the pass is ticked in that same pass.
class SimpleTaskManager : public ISubSystem {
 public:
  void AddDataTask(Ref<ISimpleTask> task);

  void InitData() override {}
  void DisposeData() override;
  void DoFrameUpdate(int64_t time, int delta) override;

 private:
  std::list<Ref<ISimpleTask>> _taskList;
};

}  // namespace Tessel
