#pragma once

#include <atomic>
#include <condition_variable>
#include <list>
#include <mutex>
#include <thread>

#include "engine/base/PendingWork.h"
#include "engine/device/ThreadPriority.h"
#include "game/resources/download/EntiretyLoader.h"

namespace Tessel {

// The thread that works through one list of downloads, a pass at a time. Destroying it lets the current pass end and
// abandons the rest.
class DownloadRun {
 public:
  struct Settings {
    int maxLoadCount;
    int sleepTime;  // Milliseconds between passes.
    ThreadPriority priority;
  };

  DownloadRun(const std::vector<Ref<BaseResource>>& resources, Settings settings, int now);

  // Once a frame. On a stepped clock each call buys the thread one pass, and it takes no others.
  void Tick(int now);

  // Of finished files and of those in flight.
  int64_t DownloadedSize() const { return _downloadedSize; }
  bool IsOver() const { return _isOver; }

 private:
  void ThreadMethod(const std::stop_token& stop);
  // Holds the frame's pending work, if any, for as long as the pass lasts.
  std::optional<PendingWork> WaitForPass(const std::stop_token& stop);
  void UpdateLoaded();
  void AddNextDownRes();

  const Settings _settings;
  const bool _isStepped;

  // The thread's own.
  std::list<EntiretyLoader> _waiting;
  std::list<EntiretyLoader> _downLoadArr;
  int64_t _finishedSize = 0;

  std::atomic<int> _now;
  std::atomic<int64_t> _downloadedSize = 0;
  std::atomic<bool> _isOver = false;

  std::mutex _mutex;
  std::condition_variable_any _wakeUp;
  std::optional<PendingWork> _requestedPass;

  std::jthread _thread;  // Last, so that it ends before the rest goes.
};

}  // namespace Tessel
