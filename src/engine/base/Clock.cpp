/*
 * Keeps engine time and real time, and can replace the machine's clock with steps. BeginFrame
 * reads real time once, derives the frame's delta from it and adds that to engine time. In stepped
 * mode RealSeconds returns a stored value that moves only through Skip, and wall-clock time is
 * computed from the same value.
 */
#include "engine/base/Clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <ctime>
#include <utility>

#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr double kShortestFrame = 0.0001;
constexpr double kLongestFrame = 1.0 / 3;
constexpr double kFirstFrame = 1.0 / 30;

// The atomic fields are those that RealSeconds and UnixMilliseconds read, possibly on other
// threads; the plain ones are used when a frame begins.
struct Steps {
  std::atomic<bool> active = false;
  std::atomic<double> realTime = 0;
  std::atomic<int64_t> unixMillisecondsAtZero = 0;
  double frameSeconds = 0;
  double nextFrameSeconds = 0;
};

struct Frame {
  double time = 0;
  double realStart = 0;
  double delta = kFirstFrame;
  double realDelta = kFirstFrame;
  // Read by other threads too, to tell the frame in which their work ended.
  std::atomic<int> count = 0;
};

Steps steps;
Frame frame;

double RealSeconds() {
  static const auto start = std::chrono::steady_clock::now();
  if (steps.active) return steps.realTime;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

float Clock::Time() {
  return static_cast<float>(frame.time);
}
int64_t Clock::Milliseconds() {
  return ToInt64(frame.time * 1000);
}
float Clock::DeltaTime() {
  return static_cast<float>(frame.delta);
}
int Clock::FrameCount() {
  return frame.count;
}

float Clock::RealTime() {
  return static_cast<float>(RealSeconds());
}
int64_t Clock::RealMilliseconds() {
  return std::llround(RealSeconds() * 1000);
}
float Clock::RealDeltaTime() {
  return static_cast<float>(frame.realDelta);
}
int32_t Clock::TickCount() {
  // After 2,147,483,647 ms, just under 25 days, the count continues at -2,147,483,648.
  return static_cast<int32_t>(RealMilliseconds());
}

int64_t Clock::UnixMilliseconds() {
  if (steps.active) return steps.unixMillisecondsAtZero + RealMilliseconds();

  const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count();
}

int64_t Clock::UnixSeconds() {
  return UnixMilliseconds() / 1000;
}

int Clock::UtcOffset(int64_t unixSeconds) {
  const std::time_t moment = unixSeconds;
  std::tm local{};
  return localtime_r(&moment, &local) ? static_cast<int>(local.tm_gmtoff) : 0;
}

void Clock::BeginFrame() {
  // Taking the value out resets it, so a stretch applies to one frame only.
  const double stretched = std::exchange(steps.nextFrameSeconds, 0);
  if (steps.active) Skip(stretched > 0 ? stretched : steps.frameSeconds);

  const double now = RealSeconds();
  frame.realDelta = std::max(now - frame.realStart, kShortestFrame);
  frame.realStart = now;
  // After a stall of two seconds the real delta is 2, but engine time gains a third of a second. A
  // stretched frame is not capped.
  frame.delta = stretched > 0 ? stretched : std::min(frame.realDelta, kLongestFrame);
  frame.time += frame.delta;
  ++frame.count;
}

void Clock::UseSteps(double frameSeconds, int64_t unixSeconds) {
  steps.active = true;
  steps.frameSeconds = frameSeconds;
  // Stepping is already active here, so this reads stepped time. If 2.5 s have been skipped and
  // the date is second 1000, the base becomes 997,500 ms and the clock shows exactly 1,000,000
  // now.
  steps.unixMillisecondsAtZero = unixSeconds * 1000 - RealMilliseconds();
  // The old start came from the machine's clock and cannot be compared with stepped time.
  frame.realStart = steps.realTime;
}

bool Clock::IsStepped() {
  return steps.active;
}
void Clock::Skip(double seconds) {
  steps.realTime = steps.realTime + seconds;
}
void Clock::StretchNextFrame(double seconds) {
  steps.nextFrameSeconds = seconds;
}

}  // namespace engine
