#pragma once

namespace Tessel {

// Tells a panel when to rewrite a countdown: in its first frame, and then once a second.
class SecondTicker {
 public:
  bool Tick(int deltaMs) {
    _delayTime -= deltaMs;
    if (_delayTime > 0) return false;

    _delayTime = 1000;
    return true;
  }

 private:
  int _delayTime = 1;
};

}  // namespace Tessel
