#pragma once

#include <functional>
#include <vector>

#include "engine/base/Callback.h"
#include "engine/tween/Ease.h"

namespace engine {

// In a yoyo every second loop runs backwards, so two loops are there and back.
enum class LoopType { Restart, Yoyo };

// A change over engine time, made by `Tweens` and set up by chaining:
//
//   _pop = Tweens::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete({this, &Badge::Settle});
//
// It first moves in the frame loop's tween pass, reading its start value when its delay is over; one without a duration
// ends in that same pass. It runs on under inactive nodes, and ends silently with its target. Keep it as a
// `TweenHandle`.
class Tween : public Object {
 public:
  static constexpr int kForever = -1;

  // `begin` is called once, then `apply` with the eased share of the change.
  Tween(Object* target, float seconds, std::function<void()> begin, std::function<void(float)> apply);

  // The default is `Ease::OutQuad`, and for a sequence `Ease::Linear`.
  Tween& SetEase(Ease ease);
  Tween& SetDelay(float seconds);
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // What `Tweens::Kill` finds it by, and what it ends with.
  Tween& SetTarget(Object* target);
  Tween& OnStart(Action action);
  Tween& OnUpdate(Action action);
  Tween& OnComplete(Action action);

  // Ends it where it is, without calling back.
  void Kill() { Expire(); }
  // Jumps to the end and calls back. An endless one is only killed.
  void Complete();

 protected:
  float _duration;

 private:
  friend class Sequence;
  friend class Tweens;

  bool IsAlive() const { return !IsExpired() && (!_hasTarget || _target); }
  float TotalTime() const;
  // Shows the state at a time counted from the start of the delay. True once that is at or past the end.
  bool Seek(float time);
  void Advance(float seconds);
  void Finish();
  virtual void Apply(float share) { _apply(share); }
  virtual void BeginLoop() {}

  Handle<Object> _target;
  bool _hasTarget;
  std::function<void()> _begin;
  std::function<void(float)> _apply;
  Action _onStart;
  Action _onUpdate;
  Action _onComplete;
  Ease _ease = Ease::OutQuad;
  LoopType _loopType = LoopType::Restart;
  int _loops = 1;
  int _loop = 0;
  float _delay = 0;
  float _time = 0;
  bool _hasBegun = false;
  bool _isNested = false;
};

// Tweens, pauses and calls on one time line. A tween is set up completely before it is added.
class Sequence final : public Tween {
 public:
  explicit Sequence(Object* target);

  // After everything so far.
  Sequence& Append(Tween& tween) { return Insert(_lastStart = _duration, tween); }
  // Together with the one appended last.
  Sequence& Join(Tween& tween) { return Insert(_lastStart, tween); }
  Sequence& Insert(float time, Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(Action action);

 private:
  struct Step {
    float start;
    Ref<Tween> tween;
    bool isDone = false;
  };

  void Apply(float share) override;
  void BeginLoop() override;
  void PlayForwards(float time);
  void PlayBackwards(float time);

  std::vector<Step> _steps;
  float _lastStart = 0;
  float _shownTime = 0;
};

// Refers to a tween for as long as it runs. Every call is harmless afterwards.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(Tween& tween) : _tween(&tween) {}

  bool IsRunning() const { return static_cast<bool>(_tween); }
  void Kill() const {
    if (_tween) _tween->Kill();
  }
  void Complete() const {
    if (_tween) _tween->Complete();
  }

 private:
  Handle<Tween> _tween;
};

}  // namespace engine
