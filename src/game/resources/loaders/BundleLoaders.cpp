/*
 * Opens bundles from the package, the cache or a download. All three ways end in Open, which polls
 * a TUnfrozer from Update and turns its events into progress and a final result. The remote loader
 * runs a downloader first and calls Open once the file is in the cache.
 */
#include "game/resources/loaders/BundleLoaders.h"

#include "game/resources/ResConst.h"

namespace Tessel {

void BundleLoader::Open(std::string file, const std::string& failurePrefix) {
  // The starting progress is captured once, so later reports scale from a fixed point. From 0.5,
  // an opening progress of 0.4 gives 0.5 + 0.5 * 0.4 = 0.7.
  _unfrozer.emplace().AddEventListener([this, failurePrefix, start = _progress](const XEventArgs& event) {
    if (event.name == TUnfrozer::EVENT_PROGRESS) _progress = Lerp(start, 1, std::any_cast<float>(event.data));
    if (event.name == TUnfrozer::EVENT_COMPLETE) FinishComplete(std::any_cast<Ref<Bundle>>(event.data));
    if (event.name == TUnfrozer::EVENT_FAIL) {
      // This deletes a file only under patch storage, so a bundle from the package is left alone.
      _resource->DiscardCachedFile();
      FinishFail(failurePrefix + std::any_cast<std::string>(event.data));
    }
  });
  _unfrozer->Start(std::move(file));
}

void BundleLoader::Update() {
  if (_unfrozer) _unfrozer->Update();
}

void BundleLoader::Dispose() {
  BaseLoader::Dispose();
  _unfrozer.reset();
}

void TStreamLoader::BeginLoad() {
  const std::string path = _resource->SourcePath();
  Open(ResConst::StreamPath + "/" + path, path + "{{{}}}");
}

void TDiskLoader::BeginLoad() {
  Open(CacheFile(ResConst::BundlePath));
}

void TRemoteLoader::BeginLoad() {
  _downloader.emplace().AddEventListener([this](const XEventArgs& event) { OnDownloaderEvent(event); });
  _downloader->Start(DownloadOrder::For(*_resource, ResConst::BundlePath));
}

void TRemoteLoader::Update() {
  BundleLoader::Update();
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the manager begins a load before it updates it.
  _downloader->Update();
}

void TRemoteLoader::Dispose() {
  BundleLoader::Dispose();
  _downloader.reset();
}

void TRemoteLoader::OnDownloaderEvent(const XEventArgs& event) {
  if (event.name == TRemoteDownloader::EVENT_PROGRESS) _progress = std::any_cast<float>(event.data) * 0.5f;
  if (event.name == TRemoteDownloader::EVENT_FAIL) FinishFail(std::any_cast<std::string>(event.data));
  if (event.name == TRemoteDownloader::EVENT_SUCESS) {
    // The storage must change before Open, since DiscardCachedFile does nothing for a resource
    // still marked as remote.
    _resource->SetStoreage(ResourceStorage::STOREAGE_PATCH);
    Open(CacheFile(ResConst::BundlePath));
  }
}

}  // namespace Tessel
