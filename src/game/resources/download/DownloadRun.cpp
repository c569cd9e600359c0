/*
 * Works through a fixed list of downloads in passes, which run on a separate thread or, on a
 * stepped clock, from Tick. A pass updates the active loaders, adds up their bytes, drops the
 * finished ones and fills the free places from the waiting list. Time, size and completion cross
 * between the threads as atomics.
 */
#include "game/resources/download/DownloadRun.h"

#include <condition_variable>
#include <mutex>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "game/resources/loading/BaseResource.h"

namespace Tessel {

DownloadRun::DownloadRun(const std::vector<Ref<BaseResource>>& resources, Settings settings, int64_t now)
    : _settings(settings), _now(now) {
  for (const Ref<BaseResource>& resource : resources) _waiting.emplace_back(*resource);
  // Started last, because the thread takes over the list filled above.
  if (!Clock::IsStepped()) _thread = std::jthread([this](const std::stop_token& stop) { ThreadMethod(stop); });
}

void DownloadRun::Tick(int64_t now) {
  _now = now;
  if (!_thread.joinable()) UpdateLoaded();
}

void DownloadRun::ThreadMethod(const std::stop_token& stop) {
  SetThreadPriority(_settings.priority);

  std::mutex mutex;
  std::condition_variable_any stopSignal;
  std::unique_lock lock(mutex);
  while (!stop.stop_requested() && !_isOver) {
    Guarded("bulk download", [this] { UpdateLoaded(); });
    // The predicate is always false, so only the timeout or a stop request ends the wait.
    stopSignal.wait_for(lock, stop, std::chrono::milliseconds(_settings.sleepTime), [] { return false; });
  }
}

void DownloadRun::UpdateLoaded() {
  int64_t loadingSize = 0;
  for (EntiretyLoader& loader : _downLoadArr) {
    loader.Update(_now);
    (loader.IsDone() ? _finishedSize : loadingSize) += loader.LoadSize();
  }
  // Their bytes are in `_finishedSize` now, and would be counted again in the next pass.
  _downLoadArr.remove_if([](const EntiretyLoader& loader) { return loader.IsDone(); });
  AddNextDownRes();

  _downloadedSize = _finishedSize + loadingSize;
  // Stored after the size, so that whoever sees the end also reads the final size.
  _isOver = _downLoadArr.empty() && _waiting.empty();
}

void DownloadRun::AddNextDownRes() {
  while (Count(_downLoadArr) < _settings.maxLoadCount && !_waiting.empty()) {
    _downLoadArr.splice(_downLoadArr.end(), _waiting, _waiting.begin());
    _downLoadArr.back().BeginLoad();
  }
}

}  // namespace Tessel
