/*
 * Accumulates two run times from capped frame durations and publishes the frame's time and delta.
 * Resume adds the pause to runTime alone, which is what sets the two apart.
 */
#include "game/framework/core/VirtualTime.h"

#include <algorithm>
#include <optional>

#include "engine/base/Clock.h"
#include "game/Prelude.h"

namespace Tessel {
namespace {

constexpr float kMaxFrameSeconds = 1;
constexpr float kMaxPauseSeconds = 180;
constexpr float kFpsFreshInterval = 0.5f;
constexpr float kMillisecondsPerSecond = 1000;

// The run times are double: summed in single precision they drift by minutes within hours, and server time with them.
double runTime = 0;
double frameRunTime = 0;
std::optional<float> pauseStamp;

int frameCount = 0;
float fps = 0;
double nextFpsStamp = 0;
int lastFpsFrame = 0;

void MeasureFps() {
  if (runTime <= nextFpsStamp) return;

  // The divisor is the time since the last measurement: with the stamp at 10.5 and runTime at
  // 10.52, 26 frames in 0.52 seconds give 50.
  fps = static_cast<float>((frameCount - lastFpsFrame) / (runTime - nextFpsStamp + kFpsFreshInterval));
  nextFpsStamp = runTime + kFpsFreshInterval;
  lastFpsFrame = frameCount;
}

}  // namespace

void VirtualTime::onFrame() {
  const float seconds = std::min(Clock::DeltaTime(), kMaxFrameSeconds);
  ++frameCount;
  runTime += seconds;
  frameRunTime += seconds;

  // CurTime is not capped, so it is not the sum of the deltas: a frame of 3 seconds still gives a
  // Delta of 1000.
  CurTime = Clock::Milliseconds();
  Delta = ToInt(seconds * kMillisecondsPerSecond);
  MeasureFps();
}

void VirtualTime::Pause() {
  pauseStamp = Clock::RealTime();
}

float VirtualTime::Resume() {
  if (!pauseStamp) return 0;

  const float gap = std::min(Clock::RealTime() - *pauseStamp, kMaxPauseSeconds);
  // Without the stamp a second Resume adds nothing. A pause of 200 seconds counts as 180.
  pauseStamp.reset();
  runTime += gap;
  return gap;
}

float VirtualTime::FPS() {
  return fps;
}

int VirtualTime::CurrentFrame() {
  return frameCount;
}

int64_t VirtualTime::CurrentRuningTime() {
  return ToInt64(runTime);
}

int64_t VirtualTime::CurrentFrameRuningTime() {
  return ToInt64(frameRunTime);
}

}  // namespace Tessel
