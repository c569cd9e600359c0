#pragma once

#include <cstdint>

namespace engine {

// Every clock of the program. They follow the machine's until a test switches to stepping them by hand.
// Real and wall-clock time may be read from any thread.
class Clock {
 public:
  // Engine time: seconds at the start of this frame, the sum of all frame times. Shaders see the same value.
  static float Time();
  // The same engine time in whole milliseconds, truncated, without the float's loss of precision over long runs.
  static int64_t Milliseconds();
  // Seconds that the previous frame took: never 0, and capped so that a stall does not make things jump.
  static float DeltaTime();
  static int FrameCount();

  // Real time since the program started, which runs on through stalls and pauses.
  static float RealTime();
  static int64_t RealMilliseconds();
  static float RealDeltaTime();
  // Real milliseconds, wrapping round.
  static int32_t TickCount();

  static int64_t UnixMilliseconds();
  static int64_t UnixSeconds();
  // Seconds east of UTC in the local zone at that moment.
  static int UtcOffset(int64_t unixSeconds);

  // Called by the frame loop.
  static void BeginFrame();

  // From now on time passes only by `frameSeconds` a frame and by `Skip`, starting at the given date.
  static void UseSteps(double frameSeconds, int64_t unixSeconds);
  static bool IsStepped();
  // Real and wall-clock time pass without a frame, as while the window is in the background.
  static void Skip(double seconds);
  // The next frame takes this long, in engine time too.
  static void StretchNextFrame(double seconds);
};

}  // namespace engine
