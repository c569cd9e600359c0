#pragma once

#include <algorithm>
#include <cmath>

#include "game/Prelude.h"

namespace Tessel {

// A number on the HUD that runs to its target instead of jumping.
class RunningCounter {
 public:
  void Reset(int balance) { _running = _shown = _target = balance; }

  // With `addCnt` above 0 and the target still below the balance, the target rises by that much only, since more
  // icons may still be on their way.
  void Retarget(int balance, int addCnt = 0) {
    _target = addCnt > 0 && _target < balance ? ToInt(static_cast<double>(_target) + addCnt) : balance;
    const double distance = std::abs(_target - _running);
    _speed = distance / (distance < kShortRun ? kShortRunTime : kLongRunTime);
  }

  // True when it has moved. `delta` is in milliseconds.
  bool Advance(int delta) {
    if (_shown == _target) return false;

    if (_running < _target) {
      _running = std::min<double>(_running + _speed * delta, _target);
      _shown = FloorToInt(_running);
    } else {
      _running = std::max<double>(_running - _speed * delta, _target);
      _shown = CeilToInt(_running);
    }
    return true;
  }

  int Shown() const { return _shown; }
  float Running() const { return static_cast<float>(_running); }

 private:
  static constexpr double kShortRun = 5;
  static constexpr double kShortRunTime = 100;
  static constexpr double kLongRunTime = 600;

  int _shown = 0;
  int _target = 0;
  // In single precision the steps of a large balance would be rounded away.
  double _running = 0;
  double _speed = 0;
};

}  // namespace Tessel
