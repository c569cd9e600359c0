#pragma once

#include <atomic>
#include <list>
#include <thread>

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

  DownloadRun(const std::vector<Ref<BaseResource>>& resources, Settings settings, int64_t now);

  // Once a frame. On a stepped clock there is no thread, and each call makes one pass, so that every run is alike.
  void Tick(int64_t now);

  // Of finished files and of those in flight.
  int64_t DownloadedSize() const { return _downloadedSize; }
  bool IsOver() const { return _isOver; }

 private:
  void ThreadMethod(const std::stop_token& stop);
  void UpdateLoaded();
  void AddNextDownRes();

  const Settings _settings;

  // The thread's own.
  std::list<EntiretyLoader> _waiting;
  std::list<EntiretyLoader> _downLoadArr;
  int64_t _finishedSize = 0;

  std::atomic<int64_t> _now;
  std::atomic<int64_t> _downloadedSize = 0;
  std::atomic<bool> _isOver = false;

  std::jthread _thread;  // Last, so that it ends before the rest goes.
};

}  // namespace Tessel
