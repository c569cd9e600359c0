/*
 * Runs popup tasks one after another from a single file-level queue that the static methods share.
 * A request becomes the current task at once or joins the waiting ones, and the frame update
 * drives the current task or, when there is none, starts the one in front. A normal end takes two
 * steps: the task is marked over, and a later frame update disposes of it and frees its place.
 */
#include "game/ui/popups/PopTaskManager.h"

#include <algorithm>
#include <deque>

#include "engine/base/Log.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/net/NetManager.h"

namespace Tessel {
namespace {

// Milliseconds from the end of one task to the start of the next, and between checks of the current task.
constexpr int TASK_POP_INTERVAL = 0;
constexpr int CHECK_GAP = 5000;

struct Queue {
  std::deque<Ref<PopTaskBase>> waiting;
  Ref<PopTaskBase> current;
  int popDelay = 0;
  int checkDelay = CHECK_GAP;
  bool paused = false;
};

Queue queue;

// The current task is not looked at, so a distinct popup can be queued again while the one with
// its key is showing.
bool IsKeyWaiting(const std::string& key) {
  return std::any_of(queue.waiting.begin(), queue.waiting.end(),
                     [&](const auto& task) { return task->IsDistinct() && task->ParamStr2() == key; });
}

// A task's own code may have put another in its place, which must not be forgotten with it.
void Dispose(const Ref<PopTaskBase>& task) {
  // Callers pass their own copy of the reference. With `queue.current` itself, the comparison
  // below would hold even after DoDispose had put in a successor.
  Guarded("the end of a popup task", [&] { task->DoDispose(); });
  if (queue.current == task) queue.current = nullptr;
  queue.popDelay = TASK_POP_INTERVAL;
}

void RunCurrent(int64_t time, int delta) {
  const Ref<PopTaskBase> task = queue.current;
  // Starts a task that NewTask put in place while the network was closed.
  if (!task->IsStart()) task->StartAction();
  if (task->FrameActive()) task->OnFrame(time, delta);
  // The calls above may have cleared or replaced the current task; the local reference keeps this
  // one alive for the test.
  if (queue.current != task) return;

  if (task->IsOver() || task->TaskType() == PopTaskType::TaskNone) Dispose(task);
}

void StartNext(int delta) {
  queue.popDelay -= delta;
  if (queue.popDelay >= 1) return;

  const Ref<PopTaskBase> task = queue.waiting.front();
  queue.waiting.pop_front();
  // Made current before it starts, so that code run by StartAction that asks for the current task,
  // or ends it, reaches this one.
  queue.current = task;
  task->StartAction();
}

}  // namespace

Ref<PopTaskBase> PopTaskManager::NewTask(PopTaskType type, PopTaskParams params) {
  if (params.isDistinct && IsKeyWaiting(params.pstr2)) return nullptr;

  Ref<PopTaskBase> task = PopTaskRegistry::Create(type);
  if (!task) return nullptr;

  const bool rightNow = params.rightNow;
  task->SetParams(std::move(params));
  task->DoPrepare();
  // A right-now task overtakes the waiting ones, but not a current task that is still running:
  // then it goes to the back.
  if (!rightNow || (queue.current && !queue.current->IsOver())) {
    queue.waiting.push_back(task);
    return task;
  }

  // The finished task that this one replaces is not disposed of; the purchase panels rely on that.
  queue.current = task;
  if (!NetManager::NetClose) task->StartAction();
  return task;
}

Ref<PopTaskBase> PopTaskManager::NewTask(PopTaskType type, PopTaskObject obj2, std::string key, bool distinct,
                                         bool rightNow) {
  return NewTask(type,
                 {.pstr2 = std::move(key), .obj2 = std::move(obj2), .isDistinct = distinct, .rightNow = rightNow});
}

Ref<PopTaskBase> PopTaskManager::NewTask(PopTaskType type, std::string key, bool distinct) {
  return NewTask(type, {}, std::move(key), distinct, /*rightNow=*/false);
}

Ref<PopTaskBase> PopTaskManager::Current() {
  return queue.current;
}

bool PopTaskManager::CurrentIsType(PopTaskType type) {
  return queue.current && queue.current->TaskType() == type;
}

bool PopTaskManager::HasType(PopTaskType type) {
  return CurrentIsType(type) || std::any_of(queue.waiting.begin(), queue.waiting.end(),
                                            [&](const auto& task) { return task->TaskType() == type; });
}

void PopTaskManager::EndCurrent(PopTaskType type) {
  if (CurrentIsType(type)) Current()->SetIsOver(true);
}

void PopTaskManager::ForceCloseCurrentTask(PopTaskType typefilter) {
  if (!CurrentIsType(typefilter) && !CurrentIsType(PopTaskType::TaskNone)) return;

  const Ref<PopTaskBase> task = queue.current;
  task->SetIsOver(true);
  Dispose(task);
}

void PopTaskManager::ClearAll() {
  queue.waiting.clear();
  queue.current = nullptr;
}

void PopTaskManager::Pause() {
  // A flag, not a count: one Resume undoes several Pauses.
  queue.paused = true;
}

void PopTaskManager::Resume() {
  queue.paused = false;
}

void PopTaskManager::OnFrameUpdate(int64_t time, int delta) {
  if (queue.paused || ModuleConst::Isloading || NetManager::NetClose) return;

  if (queue.current) {
    RunCurrent(time, delta);
  } else if (!queue.waiting.empty()) {
    StartNext(delta);
  }

  queue.checkDelay -= delta;
  if (queue.checkDelay >= 1) return;
  // With 16 ms frames the check comes on the 313th, as 5000 - 313 * 16 = -8. The overshoot is
  // dropped.
  queue.checkDelay = CHECK_GAP;
  CheckCurTask();
}

void PopTaskManager::CheckCurTask() {
  const Ref<PopTaskBase> task = queue.current;
  if (task && !task->IsOver()) task->CheckValid();
}

}  // namespace Tessel
