#pragma once

#include "game/resources/download/TRemoteDownloader.h"

namespace Tessel {

// One file of a bulk download. It is made on the main thread and driven by the download thread.
class EntiretyLoader {
 public:
  explicit EntiretyLoader(BaseResource& resource);
  EntiretyLoader(const EntiretyLoader&) = delete;

  void BeginLoad();
  void Update(int64_t now);

  bool IsDone() const { return _isDone; }
  // The bytes that count as downloaded.
  int64_t LoadSize() const { return _loadSize; }

 private:
  void CountAsLoaded();
  void OnDownloaderEvent(const XEventArgs& event);

  BaseResource& _resource;
  const DownloadOrder _order;
  TRemoteDownloader _downloader;
  bool _isDone = false;
  int64_t _loadSize = 0;
};

}  // namespace Tessel
