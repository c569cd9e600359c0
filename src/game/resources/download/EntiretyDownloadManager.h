#pragma once

#include <memory>

#include "engine/device/ThreadPriority.h"
#include "game/Prelude.h"

namespace Tessel {

class BaseResource;
class DownloadRun;

inline float BytesToMB(int64_t bytes) {
  return static_cast<float>(bytes) / 1024 / 1024;
}

// Fetches a list of remote resources into the download cache, without loading them: `SetResource` for each, then
// `StartDownLoad`. The work is done on another thread; both callbacks come on the main one. A file that fails does not
// fail the run, and is fetched again when it is first needed.
class EntiretyDownloadManager {
 public:
  // Milliseconds between the thread's passes while the player waits.
  static constexpr int kForegroundSleepTime = 30;

  static EntiretyDownloadManager& GetIns();
  ~EntiretyDownloadManager();

  // During a run this abandons the run.
  void SetResource(const Ref<BaseResource>& res);
  // Ignored during a run. The progress goes from 0 to 1, by bytes; the completion comes in a later frame.
  void StartDownLoad(Action loadOver, Callback<void(float)> loadProgress, int sleepTime, ThreadPriority priority);
  // Abandons the run without its completion.
  void Stop() { Reset(); }
  void OnMainUpdate();

  // `format` with {0} MB done and {1} MB in all; empty while nothing is downloaded.
  std::string getShowText(std::string_view format) const;

  // Of the whole run, and valid until its completion has returned.
  int64_t TotalDownloadSize() const { return _totalSize; }
  float TotalDownloadSizeMB() const { return BytesToMB(_totalSize); }
  int TotalDownloadResCount() const { return _totalCount; }
  int DownLoadCostTime() const { return _downLoadCostTime; }
  int LoadersCount() const { return Count(_needDownloadList); }

 private:
  EntiretyDownloadManager();

  void CheckAllResNeedLoad();
  void ReportProgress(bool isOver);
  void Reset();

  std::vector<Ref<BaseResource>> _needDownloadList;
  std::unique_ptr<DownloadRun> _run;
  int _totalCount = 0;
  int64_t _totalSize = 0;
  int64_t _downloadedSize = 0;
  bool _isStarted = false;
  int _maxLoadCount = 10;  // Only the boot's run, the first, downloads side by side.
  int _downLoadCostTime = 0;
  int64_t _downLoadStartAtTime = -1;
  Action _loadOver;
  Callback<void(float)> _loadProgress;
};

}  // namespace Tessel
