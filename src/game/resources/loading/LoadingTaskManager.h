#pragma once

#include "game/resources/loading/LoadingTask.h"

namespace Tessel {

// Hands the resources of new tasks to the loaders and completes a limited number of tasks a frame, newest first.
// The caches and the bulk download get their frames from here.
class LoadingTaskManager {
 public:
  explicit LoadingTaskManager(SimpleLoaderManager& loaderManager) : _loaderManager(loaderManager) {}

  Ref<LoadingTask> ApplyTask() const { return MakeRef<LoadingTask>(); }
  // The task starts with the next frame update.
  bool AddTask(Ref<LoadingTask> task);
  void DoFrameUpdate();

  void SetMaxFrameCompleteCount(int customCount);
  void RecoverFrameCompleteCount() { s_frame_completed_count = Normal_s_frame_completed_count; }
  void SetPause(bool pause) { _pause = pause; }

 private:
  static constexpr int Normal_s_frame_completed_count = 1;

  void StartNewTasks();
  // False when the limit was reached before every task had its turn.
  bool CompleteTasks();

  SimpleLoaderManager& _loaderManager;
  std::vector<Ref<LoadingTask>> _activeTaskList;
  std::vector<Ref<LoadingTask>> _delayTasks;
  int s_frame_completed_count = Normal_s_frame_completed_count;
  int Max_s_frame_completed_count = 20;
  bool _pause = false;
};

}  // namespace Tessel
