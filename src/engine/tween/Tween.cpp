/*
 * Plays single tweens and sequences by showing the state at a given time. `Advance` adds up time
 * and calls `Seek`, which turns it into a loop and a progress, eases that and passes it to
 * `Apply`; at the end `Finish` kills the tween and calls back. `Sequence` overrides `Apply` to
 * seek its steps forwards or backwards along their shared time line.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>

#include "engine/base/Math.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween::Tween(Object* target, float seconds, std::function<void()> begin, std::function<void(float)> apply)
    : _duration(seconds > 0 ? seconds : 0),
      _target(target),
      _hasTarget(target != nullptr),
      _begin(std::move(begin)),
      _apply(std::move(apply)) {}

Tween& Tween::SetEase(Ease ease) {
  _ease = ease;
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  _delay = seconds > 0 ? seconds : 0;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  _loops = loops < 0 ? kForever : std::max(loops, 1);
  _loopType = type;
  return *this;
}

Tween& Tween::SetTarget(Object* target) {
  _target = target;
  // Tells a tween that never had a target from one whose target is gone; only the latter is dead.
  _hasTarget = target != nullptr;
  return *this;
}

Tween& Tween::OnStart(Action action) {
  _onStart = std::move(action);
  return *this;
}

Tween& Tween::OnUpdate(Action action) {
  _onUpdate = std::move(action);
  return *this;
}

Tween& Tween::OnComplete(Action action) {
  _onComplete = std::move(action);
  return *this;
}

void Tween::Complete() {
  // The callbacks may drop the last other reference while this is still running.
  const Ref<Tween> keepAlive = this;
  if (!IsAlive() || _loops == kForever) return Kill();

  Seek(TotalTime());
  Finish();
}

float Tween::TotalTime() const {
  // Without a duration loops do not count, so even an endless tween ends after its delay.
  if (_duration == 0) return _delay;
  return _loops == kForever ? std::numeric_limits<float>::infinity() : _delay + _duration * _loops;
}

bool Tween::Seek(float time) {
  if (!_hasBegun) {
    if (time < _delay) return false;
    _hasBegun = true;
    if (_begin) _begin();
    _onStart();
  }

  const bool isOver = time >= TotalTime();
  // The division is reached only with a duration above 0, as otherwise any time past the delay is
  // over. With delay 1, duration 2 and 3 loops, time 6 gives 2.5: loop 2, progress 0.5. Time 7 is
  // over and gives loop 2, progress 1.
  const float loopsDone = isOver ? std::max(_loops, 1) : time > _delay ? (time - _delay) / _duration : 0;
  const int loop = isOver ? std::max(_loops, 1) - 1 : ToInt(loopsDone);
  // A step in time may jump over the end of a loop, so that end is shown first. In a yoyo,
  // entering an even loop means that the one before ran back to 0.
  if (std::exchange(_loop, loop) < loop && IsAlive()) {
    const bool endedBackwards = _loopType == LoopType::Yoyo && loop % 2 == 0;
    Apply(endedBackwards ? 0 : 1);
    if (_loopType == LoopType::Restart) BeginLoop();
  }

  const bool backwards = _loopType == LoopType::Yoyo && loop % 2 == 1;
  const float progress = loopsDone - loop;
  // Checked again before each step, since any callback may have killed the tween.
  if (IsAlive()) Apply(Evaluate(_ease, backwards ? 1 - progress : progress));
  if (IsAlive()) _onUpdate();
  return isOver;
}

void Tween::Advance(float seconds) {
  if (!IsAlive()) return Kill();

  _time += seconds;
  if (Seek(_time)) Finish();
}

// It ends before it calls back, so that the callback finds its target free for the next tween.
void Tween::Finish() {
  const bool wasAlive = IsAlive();
  Kill();
  if (wasAlive) _onComplete();
}

Sequence::Sequence(Object* target) : Tween(target, 0, nullptr, nullptr) {
  SetEase(Ease::Linear);
}

Sequence& Sequence::Insert(float time, Tween& tween) {
  tween._isNested = true;
  // An endless step would make the sequence's duration infinite.
  if (tween._loops == kForever) tween._loops = 1;

  // Steps stay sorted by start, and those with equal starts keep the order in which they were
  // added.
  const auto later = std::ranges::upper_bound(_steps, time, {}, &Step::start);
  _steps.insert(later, {time, &tween});
  _duration = std::max(_duration, time + tween.TotalTime());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  // A `Join` after this starts together with the pause.
  _lastStart = _duration;
  _duration += std::max(seconds, 0.0f);
  return *this;
}

Sequence& Sequence::AppendCallback(Action action) {
  return Append(Tweens::After(nullptr, 0, std::move(action)));
}

void Sequence::Apply(float share) {
  const auto lostItsTarget = [](const Step& step) { return step.tween->_hasTarget && !step.tween->_target; };
  if (std::ranges::any_of(_steps, lostItsTarget)) return Kill();

  const float time = share * _duration;
  // Compares with the time shown last, so a yoyo's way back plays backwards.
  if (time < std::exchange(_shownTime, time)) {
    PlayBackwards(time);
  } else {
    PlayForwards(time);
  }
}

void Sequence::BeginLoop() {
  PlayBackwards(0);
  _shownTime = 0;
}

void Sequence::PlayForwards(float time) {
  for (size_t i = 0; i < _steps.size() && _steps[i].start <= time && IsAlive(); ++i) {
    // Holds the tween through its callbacks, which may also change `_steps`; hence the fresh index
    // below.
    const Ref<Tween> tween = _steps[i].tween;
    if (_steps[i].isDone || !tween->IsAlive()) continue;

    // Rounding must not leave the last step a hair short of its end.
    if (!tween->Seek(time >= _duration ? tween->TotalTime() : time - _steps[i].start)) continue;
    _steps[i].isDone = true;
    // Called directly rather than through `Finish`, which would kill the tween and keep it from
    // playing in the next loop.
    tween->_onComplete();
  }
}

void Sequence::PlayBackwards(float time) {
  // Goes from last to first, so that where steps change the same value, the earliest one's start
  // value remains.
  for (size_t i = _steps.size(); i-- > 0;) {
    Step& step = _steps[i];
    if (!step.tween->_hasBegun || time > step.start + step.tween->TotalTime()) continue;

    step.isDone = false;
    // A time before the step's start is negative here and shows its starting state.
    step.tween->Seek(time - step.start);
  }
}

}  // namespace engine
