/*
 * Carries one file of a bulk download from order to finish and keeps the byte count and done flag
 * that its owner polls. BeginLoad hands the order to the downloader, Update drives it, and the
 * events raised inside that Update change both values.
 */
#include "game/resources/download/EntiretyLoader.h"

#include "game/framework/log/Debug.h"
#include "game/resources/ResConst.h"
#include "game/resources/loading/BaseResource.h"

namespace Tessel {

EntiretyLoader::EntiretyLoader(BaseResource& resource)
    : _resource(resource), _order(DownloadOrder::For(resource, ResConst::BundlePath)) {}

void EntiretyLoader::BeginLoad() {
  if (!_resource.IsRemote()) return CountAsLoaded();

  _downloader.AddEventListener([this](const XEventArgs& event) { OnDownloaderEvent(event); });
  _downloader.Start(_order);
}

void EntiretyLoader::Update(int64_t now) {
  if (_isDone) return;

  // A resource that the main thread has begun to load is that thread's to fetch.
  if (_resource.State() != ResState::STATE_FREE) return CountAsLoaded();
  _downloader.Update(now);
}

void EntiretyLoader::CountAsLoaded() {
  _downloader.Dispose();
  _loadSize = _order.fileSize;
  _isDone = true;
}

void EntiretyLoader::OnDownloaderEvent(const XEventArgs& event) {
  if (event.name == TRemoteDownloader::EVENT_PROGRESS) {
    // The product is taken in double because a float is exact only up to 16,777,216. At 0.25, a
    // 4,000-byte file counts 1,000.
    _loadSize = ToInt64(static_cast<double>(std::any_cast<float>(event.data)) * _order.fileSize);
  } else if (event.name == TRemoteDownloader::EVENT_SUCESS) {
    _resource.SetStoreage(ResourceStorage::STOREAGE_PATCH);
    _isDone = true;
  } else if (event.name == TRemoteDownloader::EVENT_FAIL) {
    Debug::LogError("EntiretyLoaderthis.FAIL=" + std::any_cast<std::string>(event.data) + "->" + _order.path);
    // A failure ends the loader too, so IsDone alone does not prove that the file arrived.
    _isDone = true;
  }
}

}  // namespace Tessel
