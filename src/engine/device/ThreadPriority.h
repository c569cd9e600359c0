#pragma once

namespace engine {

enum class ThreadPriority { Lowest, BelowNormal, Normal, AboveNormal, Highest };

// For the calling thread. A wish: the system may not let a program raise one.
void SetThreadPriority(ThreadPriority priority);

}  // namespace engine
