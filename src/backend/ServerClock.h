// The backend's time in Unix seconds: the system's, until a test sets it.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>

namespace backend {

inline constexpr std::int64_t kSecondsPerDay = 86400;

class ServerClock {
 public:
  std::int64_t Now() const {
    const std::int64_t held = _held;
    return held == kRunning ? std::time(nullptr) : held;
  }

  void Set(std::int64_t seconds) { _held = seconds; }

 private:
  static constexpr std::int64_t kRunning = -1;

  std::atomic<std::int64_t> _held = kRunning;
};

}  // namespace backend
