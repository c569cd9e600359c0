#pragma once

#include <cstdint>

namespace Tessel {

// The game clock. TesselGame advances it after each frame, so it stands still during one.
class VirtualTime {
 public:
  // Milliseconds: the engine's time since the start, and the last frame's duration (at most 1000).
  static inline int64_t CurTime = 0;
  static inline int Delta = 0;

  static void onFrame();

  static void Pause();
  // Returns the seconds added to the run time: the length of the pause, at most 180.
  static float Resume();

  static float FPS();
  static int CurrentFrame();
  // Whole seconds of capped frame durations, with and without the pauses.
  static int64_t CurrentRuningTime();
  static int64_t CurrentFrameRuningTime();
};

}  // namespace Tessel
