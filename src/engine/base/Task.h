// Work that spans frames, written as coroutines:
//
//   Task<> Door::Close(float delay) {       // parameters by value: a reference would not outlive the first wait
//     co_await WaitSeconds(delay);
//     const Reply reply = co_await Report("closed");
//   }
//   Spawn(this, Close(0.5f));
//
// A task does nothing until it is awaited or spawned. It then runs up to its first wait, goes on in a later frame on
// the main loop, and is dropped with its owner. A lambda with captures must not be a coroutine.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <utility>

#include "engine/base/Ref.h"

namespace engine {

namespace detail {

struct PromiseBase {
  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> caller;
    std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
  };

  std::suspend_always initial_suspend() noexcept { return {}; }
  ReturnToCaller final_suspend() noexcept { return {{}, caller}; }
  void unhandled_exception() { error = std::current_exception(); }

  std::coroutine_handle<> caller = std::noop_coroutine();
  std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
  void return_value(T result) { value = std::move(result); }
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the routine set it when it returned.
  T Take() { return std::move(*value); }

  std::optional<T> value;
};

template <>
struct Promise<void> : PromiseBase {
  void return_void() {}
  void Take() {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
 public:
  struct promise_type : detail::Promise<T> {
    Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
  };

  Task(Task&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  Task& operator=(Task&&) = delete;
  ~Task() {
    if (_frame) _frame.destroy();
  }

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
    _frame.promise().caller = caller;
    return _frame;
  }
  T await_resume() {
    if (_frame.promise().error) std::rethrow_exception(_frame.promise().error);
    return _frame.promise().Take();
  }

 private:
  friend class Routine;

  explicit Task(std::coroutine_handle<promise_type> frame) : _frame(frame) {}

  std::coroutine_handle<promise_type> _frame;
};

enum class FramePhase { AfterUpdate, EndOfFrame };

// Something to `co_await`. It is first looked at in the next frame, even if it is over already; only the end of the
// frame can be reached within the same one.
struct [[nodiscard]] Wait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> waiter);
  void await_resume() const noexcept {}

  std::function<bool()> isOver;
  FramePhase phase = FramePhase::AfterUpdate;
};

Wait NextFrame();
// After the frame has been drawn and before it is shown.
Wait EndOfFrame();
Wait WaitSeconds(float seconds);
Wait WaitRealSeconds(float seconds);
Wait WaitUntil(std::function<bool()> condition);

// A spawned task. A handle to it tests false once it has ended or been stopped.
class Routine : public Object {
 public:
  Routine(Object* owner, Task<> task, std::source_location origin);

  // Drops the task where it waits. Called from inside the task, it takes effect at the next wait.
  void Stop();

  static void StopAllOf(const Object& owner);
  static void StopAll();
  // Called by the frame loop.
  static void ResumeAll(FramePhase phase);

 private:
  friend struct Wait;
  friend Handle<Routine> Spawn(Object* owner, Task<> task, std::source_location origin);

  bool IsDue(FramePhase phase) const;
  void Resume();

  Handle<Object> _owner;
  bool _isOwned;
  std::optional<Task<>> _task;
  std::source_location _origin;
  std::coroutine_handle<> _waiter;
  Wait _wait;
  int _waitFrame = 0;
  bool _isRunning = false;
};

// Starts the task inside this call. Without an owner it runs to its end. An exception that leaves it is logged.
Handle<Routine> Spawn(Object* owner, Task<> task, std::source_location origin = std::source_location::current());

// Runs `job` on another thread and goes on when it is done, rethrowing what it threw.
Task<> RunJobInBackground(std::function<void()> job);

// The same for a job with a result. The job may outlive the task, so it captures plain values only.
template <class Job, class Result = std::invoke_result_t<Job&>>
Task<Result> RunInBackground(Job job) {
  auto result = std::make_shared<std::optional<Result>>();
  Task<> work = RunJobInBackground([job = std::move(job), result]() mutable { result->emplace(job()); });
  co_await work;
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the job filled it, or `work` rethrew what it threw.
  co_return std::move(**result);
}

}  // namespace engine
