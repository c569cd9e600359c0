/*
 * Keeps timers in a map by rising id. The AddTimer overloads fill in a timer and Add starts it;
 * OnUpdate then checks the map several times a frame, and TriggerIfDue calls back and retires
 * timers that have used up their ticks.
 */
#include "game/framework/core/XTime.h"

#include "engine/base/Clock.h"

namespace Tessel {
namespace {

constexpr int kChecksPerFrame = 4;

}  // namespace

int XTime::AddTimer(float rate, Action callBack) {
  return AddTimer(rate, /*ticks=*/0, std::move(callBack));
}

int XTime::AddTimer(float rate, int ticks, Action callBack, Action completeCallback) {
  const auto timer = MakeRef<XTimer>();
  timer->callBack = std::move(callBack);
  timer->completeCallback = std::move(completeCallback);
  return Add(timer, rate, ticks);
}

int XTime::AddTimer(float rate, ArgsAction callBack, Args args) {
  return AddTimer(rate, /*ticks=*/0, std::move(callBack), std::move(args));
}

int XTime::AddTimer(float rate, int ticks, ArgsAction callBack, Args args) {
  const auto timer = MakeRef<XTimer>();
  timer->callBackWithParamList = std::move(callBack);
  timer->args = std::move(args);
  return Add(timer, rate, ticks);
}

int XTime::Add(const Ref<XTimer>& timer, float rate, int ticks) {
  // A negative period becomes 0 and triggers at every check; negative ticks become 0, which is
  // endless. Counting starts now, so the first triggering comes one period after the adding.
  timer->rate = std::max(rate, 0.0f);
  timer->ticks = std::max(ticks, 0);
  timer->last = Clock::Time();

  _timerDict.emplace(++_idCounter, timer);
  return _idCounter;
}

void XTime::OnUpdate() {
  for (int check = 0; check < kChecksPerFrame; ++check) Tick();
}

// Walks by id, since callbacks add and remove timers. One added meanwhile waits for the next check.
void XTime::Tick() {
  const int lastId = _idCounter;
  for (auto next = _timerDict.begin(); next != _timerDict.end() && next->first <= lastId;) {
    // Copies the entry, so the timer survives a callback that removes it.
    const auto [timerId, timer] = *next;
    TriggerIfDue(timerId, *timer);
    next = _timerDict.upper_bound(timerId);
  }
}

void XTime::TriggerIfDue(int timerId, XTimer& timer) {
  const float now = Clock::Time();
  if (now - timer.last < timer.rate) return;

  // Time and count are updated before the callback, so a triggering that throws still counts. With
  // a period of 0 and 6 ticks, four triggerings fall in one frame and two in the next.
  timer.last = now;
  ++timer.ticksElapsed;
  if (timer.callBack) {
    timer.callBack();
  } else {
    timer.callBackWithParamList(timer.args);
  }

  // Not equality: a last callback that threw must not make the timer endless.
  if (timer.ticks > 0 && timer.ticksElapsed >= timer.ticks) {
    // Removed first, so HasTimer is already false inside the completion callback.
    RemoveTimer(timerId);
    timer.completeCallback();
  }
}

}  // namespace Tessel
