/*
 * Drives loading tasks from a waiting list through an active list to their notifications. Each
 * frame first starts what has been added, then polls the active tasks up to the completion limit.
 * Only a frame that got through the whole active list goes on to the caches and the download
 * manager.
 */
#include "game/resources/loading/LoadingTaskManager.h"

#include "game/framework/log/Debug.h"
#include "game/resources/cache/GameObjectManager.h"
#include "game/resources/download/EntiretyDownloadManager.h"
#include "game/resources/icons/IconManager.h"

namespace Tessel {

bool LoadingTaskManager::AddTask(Ref<LoadingTask> task) {
  if (!task) return false;

  _delayTasks.push_back(std::move(task));
  return true;
}

void LoadingTaskManager::SetMaxFrameCompleteCount(int customCount) {
  // 0 keeps the stored maximum: it gives 20 at first, and 32 after a call with 32.
  if (customCount != 0) Max_s_frame_completed_count = customCount;
  s_frame_completed_count = Max_s_frame_completed_count;
}

void LoadingTaskManager::DoFrameUpdate() {
  if (_pause) return;

  StartNewTasks();
  if (!CompleteTasks()) return;

  // The icon cache holds every icon, a single sprite or an atlas, so one pass lets go of them all.
  IconManager::GetIns().CheckUpdate();
  GameObjectManager::GetIns().CheckUpdate();
  EntiretyDownloadManager::GetIns().OnMainUpdate();
}

void LoadingTaskManager::StartNewTasks() {
  // The list is emptied before the loop, so a task added meanwhile waits for the next frame.
  for (const Ref<LoadingTask>& task : std::exchange(_delayTasks, {})) {
    task->RequestResources(_loaderManager);
    task->TaskReady();
    _activeTaskList.push_back(task);
  }
}

bool LoadingTaskManager::CompleteTasks() {
  int completed = 0;
  for (int i = Count(_activeTaskList) - 1; i >= 0; --i) {
    // With a limit of 1 and tasks A, B, C, completing C ends the pass before B and A are polled.
    if (completed >= s_frame_completed_count) return false;

    // This copy keeps the task alive after the erase below. Going backwards, the erase shifts only
    // tasks that have had their turn.
    const Ref<LoadingTask> task = _activeTaskList[i];
    task->RequestResources(_loaderManager);
    task->DoUpdate();
    if (!task->IsDone()) continue;

    // Removed before notifying, so a listener that throws cannot cause the task to be completed
    // twice.
    _activeTaskList.erase(_activeTaskList.begin() + i);
    ++completed;
    try {
      task->CompletedNotify();
    } catch (const std::exception& error) {
      Debug::LogError(error.what());
    }
  }
  return true;
}

}  // namespace Tessel
