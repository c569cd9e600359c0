/*
 * Collects resources, hands the remote ones to a DownloadRun and turns its numbers into callbacks
 * on the main thread. While a run lasts, OnMainUpdate reports its progress and feeds it the time.
 * At the end the completion is called before the reset, so that the totals can still be read
 * inside it.
 */
#include "game/resources/download/EntiretyDownloadManager.h"

#include "game/framework/core/VirtualTime.h"
#include "game/framework/log/Debug.h"
#include "game/resources/download/DownloadRoom.h"
#include "game/resources/download/DownloadRun.h"
#include "game/resources/loading/BaseResource.h"

namespace Tessel {

// Defined here because the header only declares DownloadRun, and its unique_ptr needs the full
// type to destroy it.
EntiretyDownloadManager::EntiretyDownloadManager() = default;
EntiretyDownloadManager::~EntiretyDownloadManager() = default;

EntiretyDownloadManager& EntiretyDownloadManager::GetIns() {
  static EntiretyDownloadManager instance;
  return instance;
}

void EntiretyDownloadManager::SetResource(const Ref<BaseResource>& res) {
  if (_isStarted) {
    Debug::LogError("执行中插入下载！强行停止之前的");
    // This empties the list too, so the resource becomes the first of a new one.
    Reset();
  }
  _totalSize += res->Size();
  _needDownloadList.push_back(res);
}

void EntiretyDownloadManager::StartDownLoad(Action loadOver, Callback<void(float)> loadProgress, int sleepTime,
                                            ThreadPriority priority) {
  if (_isStarted) return;

  CheckAllResNeedLoad();
  _isStarted = true;
  _totalCount = Count(_needDownloadList);
  _loadOver = std::move(loadOver);
  _loadProgress = std::move(loadProgress);
  _downLoadStartAtTime = VirtualTime::CurTime;
  // Without a run, the next OnMainUpdate goes straight to the completion and reports no progress.
  if (_totalCount == 0) return;

  const DownloadRun::Settings settings{_maxLoadCount, sleepTime, priority};
  _run = std::make_unique<DownloadRun>(_needDownloadList, settings, VirtualTime::CurTime);
}

void EntiretyDownloadManager::CheckAllResNeedLoad() {
  std::erase_if(_needDownloadList, [](const Ref<BaseResource>& resource) { return !resource->IsRemote(); });
  // Summed anew, because SetResource also counted the resources just removed.
  _totalSize = 0;
  for (const Ref<BaseResource>& resource : _needDownloadList) _totalSize += resource->Size();
}

void EntiretyDownloadManager::OnMainUpdate() {
  DownloadRoom::Update();
  if (!_isStarted) return;

  if (_run) {
    // Read once, so that the report and the decision below agree even if the thread finishes in
    // between.
    const bool isOver = _run->IsOver();
    ReportProgress(isOver);
    if (!isOver) return _run->Tick(VirtualTime::CurTime);
    _downLoadCostTime = VirtualTime::CurTime - _downLoadStartAtTime;
  }
  std::exchange(_loadOver, nullptr)();
  Reset();
}

void EntiretyDownloadManager::ReportProgress(bool isOver) {
  if (isOver) _loadProgress(1);

  const int64_t size = _run->DownloadedSize();
  // Reports only a size that has changed since the last call: 5 MB of 20 MB gives 0.25.
  if (std::exchange(_downloadedSize, size) != size) {
    _loadProgress(static_cast<float>(size) / static_cast<float>(_totalSize));
  }
}

std::string EntiretyDownloadManager::getShowText(std::string_view format) const {
  if (!_isStarted || _totalSize == 0) return {};
  return Format(format, BytesToMB(_downloadedSize), TotalDownloadSizeMB());
}

void EntiretyDownloadManager::Reset() {
  // Joins the thread, so the caller waits here for the current pass to end.
  _run.reset();
  _needDownloadList.clear();
  _isStarted = false;
  _loadOver = nullptr;
  _loadProgress = nullptr;
  _totalCount = 0;
  _totalSize = 0;
  _downloadedSize = 0;
  _maxLoadCount = 1;
  _downLoadCostTime = 0;
  _downLoadStartAtTime = -1;
}

}  // namespace Tessel
