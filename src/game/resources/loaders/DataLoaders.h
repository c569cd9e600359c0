#pragma once

#include <optional>

#include "engine/base/Task.h"
#include "engine/http/Http.h"
#include "game/resources/download/TRemoteDownloader.h"
#include "game/resources/loaders/BaseLoader.h"

namespace Tessel {

// Downloads a data file into the cache and hands over its bytes.
class TBinRemoteLoader : public BaseLoader {
 public:
  LoaderType GetLoaderType() const override { return LoaderType::Remote_Bin; }
  void BeginLoad() override;
  void Update() override {
    if (_downloader) _downloader->Update();
  }
  void Dispose() override;

 private:
  void OnDownloaderEvent(const XEventArgs& event);

  std::optional<TRemoteDownloader> _downloader;
};

// Reads a data file from the download cache. A kept file that is not the one that the list names, as a crash or a
// failing disk can leave it, is put away and downloaded again, as though it had never been kept: read as it is, it
// would fail every load of it, or pass with wrong values.
class TBinDiskLoader : public TBinRemoteLoader {
 public:
  LoaderType GetLoaderType() const override { return LoaderType::Disk_Bin; }
  void BeginLoad() override;

 private:
  Task<> Read(std::string path, DownloadOrder order);
  void FetchAgain(const std::string& path);
};

// Reads a data file from the package, trying again after any error but "not found".
class TBinRequestLoader : public BaseLoader {
 public:
  LoaderType GetLoaderType() const override { return LoaderType::Stream_Bin; }
  void BeginLoad() override;
  void Update() override;
  void Dispose() override;

 private:
  void OnError(const HttpResponse& response);

  std::string _fullUrl;
  std::optional<HttpTransfer> _www;  // Empty during the pause before a retry.
  int _tryCur = 0;
  int64_t _tryStartTime = 0;
};

}  // namespace Tessel
