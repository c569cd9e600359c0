#include "game/resources/download/DownloadRun.h"

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "game/resources/loading/BaseResource.h"

namespace Tessel {

DownloadRun::DownloadRun(const std::vector<Ref<BaseResource>>& resources, Settings settings, int now)
    : _settings(settings), _isStepped(Clock::IsStepped()), _now(now) {
  for (const Ref<BaseResource>& resource : resources) _waiting.emplace_back(*resource);
  _thread = std::jthread([this](const std::stop_token& stop) { ThreadMethod(stop); });
}

void DownloadRun::Tick(int now) {
  _now = now;
  if (!_isStepped) return;

  const std::lock_guard lock(_mutex);
  _requestedPass.emplace();
  _wakeUp.notify_one();
}

void DownloadRun::ThreadMethod(const std::stop_token& stop) {
  if (!_isStepped) SetThreadPriority(_settings.priority);

  std::optional<PendingWork> pass;
  while (!stop.stop_requested()) {
    Guarded("bulk download", [this] { UpdateLoaded(); });
    pass.reset();
    pass = WaitForPass(stop);
  }
}

std::optional<PendingWork> DownloadRun::WaitForPass(const std::stop_token& stop) {
  const auto isRequested = [this] { return _requestedPass.has_value(); };
  std::unique_lock lock(_mutex);
  if (_isStepped || _isOver) {
    _wakeUp.wait(lock, stop, isRequested);
  } else {
    _wakeUp.wait_for(lock, stop, std::chrono::milliseconds(_settings.sleepTime), isRequested);
  }
  return std::exchange(_requestedPass, std::nullopt);
}

void DownloadRun::UpdateLoaded() {
  int64_t loadingSize = 0;
  for (EntiretyLoader& loader : _downLoadArr) {
    loader.Update(_now);
    (loader.IsDone() ? _finishedSize : loadingSize) += loader.LoadSize();
  }
  _downLoadArr.remove_if([](const EntiretyLoader& loader) { return loader.IsDone(); });
  AddNextDownRes();

  _downloadedSize = _finishedSize + loadingSize;
  _isOver = _downLoadArr.empty() && _waiting.empty();
}

void DownloadRun::AddNextDownRes() {
  while (Count(_downLoadArr) < _settings.maxLoadCount && !_waiting.empty()) {
    _downLoadArr.splice(_downLoadArr.end(), _waiting, _waiting.begin());
    _downLoadArr.back().BeginLoad();
  }
}

}  // namespace Tessel
