/*
 * Runs queued tasks until they report that they are done; a null task is dropped on arrival.
 */
#include "game/framework/core/SimpleTaskManager.h"

namespace Tessel {

void SimpleTaskManager::AddDataTask(Ref<ISimpleTask> task) {
  if (task) _taskList.push_back(std::move(task));
}

void SimpleTaskManager::DisposeData() {
  for (; !_taskList.empty(); _taskList.pop_front()) _taskList.front()->Dispose();
}

void SimpleTaskManager::DoFrameUpdate(int64_t time, int delta) {
  for (auto position = _taskList.begin(); position != _taskList.end();) {
    // The copy keeps the task alive after the erase, so Dispose runs when it has already left the
    // list.
    const Ref<ISimpleTask> task = *position;
    task->DoFrameUpdate(time, delta);
    if (task->IsDone()) {
      position = _taskList.erase(position);
      task->Dispose();
    } else {
      ++position;
    }
  }
}

}  // namespace Tessel
