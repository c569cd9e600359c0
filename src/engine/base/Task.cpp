/*
 * Runs coroutines on the frame loop. Spawn lists a routine and resumes it at once; a `Wait`
 * awaited at any depth below it stores itself in the running routine, and ResumeAll resumes those
 * whose wait is over. Stopped routines stay listed, expired, until ResumeAll sweeps them out.
 * Background jobs report through a future that a waiting task polls.
 */
#include "engine/base/Task.h"

#include <chrono>
#include <future>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PendingWork.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

// Never destroyed: a task that still waits at exit may refer to statics that are gone by then.
std::vector<Ref<Routine>>& routines = *new std::vector<Ref<Routine>>;
Routine* runningRoutine = nullptr;

// A job whose task was dropped runs on; it is waited for here, at the latest on exit.
std::vector<std::future<void>> backgroundThreads;

template <class Future>
bool IsReady(const Future& future) {
  return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

}  // namespace

void Wait::await_suspend(std::coroutine_handle<> waiter) {
  // Must be reached from within Resume, which sets `runningRoutine`. The waiter is the innermost
  // coroutine, so the next resume goes straight to it.
  runningRoutine->_waiter = waiter;
  runningRoutine->_wait = std::move(*this);
  runningRoutine->_waitFrame = Clock::FrameCount();
}

Wait NextFrame() {
  return {};
}
Wait EndOfFrame() {
  return {.isOver = nullptr, .phase = FramePhase::EndOfFrame};
}
Wait WaitUntil(std::function<bool()> condition) {
  return {std::move(condition)};
}

Wait WaitSeconds(float seconds) {
  // The end is fixed when the wait is made, not when it is awaited.
  return WaitUntil([end = Clock::Time() + seconds] { return Clock::Time() >= end; });
}

Wait WaitRealSeconds(float seconds) {
  return WaitUntil([end = Clock::RealTime() + seconds] { return Clock::RealTime() >= end; });
}

Routine::Routine(Object* owner, Task<> task, std::source_location origin)
    : _owner(owner), _isOwned(owner != nullptr), _task(std::move(task)), _origin(origin), _waiter(_task->_frame) {}

void Routine::Stop() {
  Expire();
  // A running frame cannot be destroyed under itself; Resume calls Stop again once control is
  // back.
  if (_isRunning) return;

  // The condition goes before the frame, as it may refer to the frame's locals.
  _wait = {};
  _task.reset();
}

void Routine::StopAllOf(const Object& owner) {
  for (size_t i = 0; i < routines.size(); ++i) {
    if (routines[i]->_owner == &owner) routines[i]->Stop();
  }
}

void Routine::StopAll() {
  for (size_t i = 0; i < routines.size(); ++i) routines[i]->Stop();
  // A future from `std::async` blocks in its destructor until the job has ended.
  backgroundThreads.clear();
}

void Routine::ResumeAll(FramePhase phase) {
  // The count is taken first, so routines spawned during the loop wait for the next call. Indices
  // survive the vector growing.
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    Routine& routine = *routines[i];
    try {
      // `_isOwned` tells a lost owner from none at all, since the handle is empty in both cases.
      if (routine._isOwned && !routine._owner) routine.Stop();
      if (routine.IsDue(phase)) routine.Resume();
    } catch (...) {
      Log::CurrentException("the condition of a wait");
      routine.Stop();
    }
  }
  std::erase_if(routines, [](const Ref<Routine>& routine) { return routine->IsExpired(); });
}

bool Routine::IsDue(FramePhase phase) const {
  if (IsExpired() || _wait.phase != phase) return false;
  if (phase == FramePhase::AfterUpdate && _waitFrame == Clock::FrameCount()) return false;
  return !_wait.isOver || _wait.isOver();
}

void Routine::Resume() {
  // Keeps the owner alive while its task runs, even if the task drops the last other `Ref`.
  const Ref<Object> owner = _owner;
  // Spawn can be called inside a task, so the outer routine is put back afterwards.
  Routine* outer = std::exchange(runningRoutine, this);
  _isRunning = true;
  _waiter.resume();
  _isRunning = false;
  runningRoutine = outer;

  // NOLINTBEGIN(bugprone-unchecked-optional-access): only Stop drops the task, and a stopped routine is never due.
  const bool hasEnded = _task->_frame.done();
  if (hasEnded && _task->_frame.promise().error) {
    const std::string origin = Format("a task spawned at {0}:{1}", Path::FileName(_origin.file_name()), _origin.line());
    Guarded(origin, [this] { _task->await_resume(); });
  }
  // NOLINTEND(bugprone-unchecked-optional-access)
  if (hasEnded || IsExpired()) Stop();
}

Handle<Routine> Spawn(Object* owner, Task<> task, std::source_location origin) {
  const Ref<Routine> routine = MakeRef<Routine>(owner, std::move(task), origin);
  routines.push_back(routine);
  routine->Resume();
  // If the task ended in its first run, it has expired and this handle is empty.
  return routine;
}

Task<> RunJobInBackground(std::function<void()> job) {
  std::packaged_task<void()> work(std::move(job));
  std::future<void> outcome = work.get_future();

  // Only finished jobs are erased, as erasing a running one would block the frame.
  std::erase_if(backgroundThreads, IsReady<std::future<void>>);
  backgroundThreads.push_back(
      std::async(std::launch::async, [work = std::move(work), pending = std::optional(PendingWork())]() mutable {
        // A throw is stored in `outcome`, so the reset below is reached either way, and only after
        // the result is ready.
        work();
        pending.reset();
      }));

  co_await WaitUntil([&outcome] { return IsReady(outcome); });
  outcome.get();
}

}  // namespace engine
