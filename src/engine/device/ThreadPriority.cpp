/*
 * Sets the calling thread's niceness by the priority's distance from Normal.
 */
#include "engine/device/ThreadPriority.h"

#include <sys/resource.h>
#include <unistd.h>

namespace engine {

void SetThreadPriority(ThreadPriority priority) {
  constexpr int kNicenessPerStep = 5;
  // A higher niceness yields more: Lowest gives 10, Highest -10.
  const int steps = static_cast<int>(ThreadPriority::Normal) - static_cast<int>(priority);
  if (steps != 0) setpriority(PRIO_PROCESS, gettid(), steps * kNicenessPerStep);
}

}  // namespace engine
