#pragma once

#include <optional>

#include "game/resources/download/TRemoteDownloader.h"
#include "game/resources/loaders/BaseLoader.h"
#include "game/resources/loaders/TUnfrozer.h"

namespace Tessel {

// What the three loaders of bundles share: opening the file.
class BundleLoader : public BaseLoader {
 public:
  void Update() override;
  void Dispose() override;

 protected:
  // Progress runs from where it stands to 1.
  void Open(std::string file, const std::string& failurePrefix = {});

 private:
  std::optional<TUnfrozer> _unfrozer;
};

// From the package.
class TStreamLoader : public BundleLoader {
 public:
  LoaderType GetLoaderType() const override { return LoaderType::Stream_AB; }
  void BeginLoad() override;
};

// From the download cache.
class TDiskLoader : public BundleLoader {
 public:
  LoaderType GetLoaderType() const override { return LoaderType::Disk_AB; }
  void BeginLoad() override;
};

// Downloads into the cache first.
class TRemoteLoader : public BundleLoader {
 public:
  LoaderType GetLoaderType() const override { return LoaderType::Remote_AB; }
  void BeginLoad() override;
  void Update() override;
  void Dispose() override;

 private:
  void OnDownloaderEvent(const XEventArgs& event);

  std::optional<TRemoteDownloader> _downloader;
};

}  // namespace Tessel
