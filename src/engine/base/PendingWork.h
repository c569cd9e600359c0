#pragma once

namespace engine {

// Held, on any thread, while work goes on that the frame loop is waiting for: a request, a download, a background job.
// A stepped clock stands still meanwhile, so that a test sees the same frames on a fast machine and on a slow one.
// Let go of it only after the result has been handed over.
class PendingWork {
 public:
  PendingWork();
  PendingWork(const PendingWork&) : PendingWork() {}
  PendingWork& operator=(const PendingWork&) = default;
  ~PendingWork();

  static bool Any();
};

}  // namespace engine
