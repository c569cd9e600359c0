/*
 * Loads data files as bytes from a download, the cache or the package. The cache loader derives
 * from the remote one, so a damaged file can turn into a download within the same load, driven by
 * the inherited Update. The package loader polls an HTTP transfer and repeats it after a pause
 * when it fails.
 */
#include "game/resources/loaders/DataLoaders.h"

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "game/framework/log/Debug.h"
#include "game/resources/ResConst.h"

namespace Tessel {
namespace {

constexpr int kNotFound = 404;

}  // namespace

void TBinRemoteLoader::BeginLoad() {
  _downloader.emplace().AddEventListener([this](const XEventArgs& event) { OnDownloaderEvent(event); });
  _downloader->Start(DownloadOrder::For(*_resource, ResConst::BinPath));
}

void TBinRemoteLoader::Dispose() {
  BaseLoader::Dispose();
  _downloader.reset();
}

void TBinRemoteLoader::OnDownloaderEvent(const XEventArgs& event) {
  if (event.name == TRemoteDownloader::EVENT_PROGRESS) _progress = std::any_cast<float>(event.data) * 0.5f;
  if (event.name == TRemoteDownloader::EVENT_FAIL) FinishFail(std::any_cast<std::string>(event.data));
  if (event.name == TRemoteDownloader::EVENT_SUCESS) {
    _resource->SetStoreage(ResourceStorage::STOREAGE_PATCH);
    FinishComplete(std::any_cast<std::string>(event.data));
  }
}

void TBinDiskLoader::BeginLoad() {
  const std::string& key = _resource->ResourceKey();
  const bool isForced = ResConst::ForceReadAtPath(key);
  const std::string path = isForced ? Path::Join(ResConst::ForceBinPath, key) : CacheFile(ResConst::BinPath);
  // A missing file ends the load as failed at once; only a file that was read but is not whole is
  // downloaded again.
  if (!Files::Exists(path)) return FinishFail("not find file:" + path);

  // A file put in place by hand is taken as it is.
  DownloadOrder order = DownloadOrder::For(*_resource, ResConst::BinPath);
  if (isForced) order.checkMd5 = false;
  Spawn(this, Read(path, std::move(order)));
}

Task<> TBinDiskLoader::Read(std::string path, DownloadOrder order) {
  struct Kept {
    std::optional<std::string> bytes;
    bool isWhole = false;
  };
  // Reading and checking run in the background on copies, without touching the loader. The path is
  // copied rather than moved because the code after the wait still uses it.
  auto reading = RunInBackground([path, order = std::move(order)] {
    Kept kept{.bytes = Files::Read(path)};
    kept.isWhole = kept.bytes && order.IsWhole(*kept.bytes);
    return kept;
  });
  Kept kept = co_await reading;
  if (!kept.bytes) co_return FinishFail("cannot read file:" + path);
  if (!kept.isWhole) co_return FetchAgain(path);
  FinishComplete(std::move(*kept.bytes));
}

void TBinDiskLoader::FetchAgain(const std::string& path) {
  Debug::LogWarning("The downloaded file " + path + " is damaged; it is put away and downloaded again");
  // The file is discarded before the storage changes, because DiscardCachedFile acts only under
  // patch storage.
  _resource->DiscardCachedFile();
  _resource->SetStoreage(ResourceStorage::STOREAGE_WWW);
  // The qualified name is needed: a plain BeginLoad() would call this class's own override and
  // look in the cache again.
  TBinRemoteLoader::BeginLoad();
}

void TBinRequestLoader::BeginLoad() {
  // Loaders are reused and Dispose leaves this counter alone, so each load resets it here.
  _tryCur = 0;
  _fullUrl = ResConst::StreamUrl + "/" + _resource->SourcePath();
  _www.emplace(HttpRequest::Get(_fullUrl));
}

void TBinRequestLoader::Update() {
  if (IsDone()) return;

  if (!_www) {
    if (Clock::RealMilliseconds() - _tryStartTime > TRY_REQUEST_TIMER) _www.emplace(HttpRequest::Get(_fullUrl));
    return;
  }
  if (!_www->IsDone()) return;

  HttpResponse response = std::move(_www->Response());
  // The response is moved out first, as the reset destroys the transfer. An empty _www then marks
  // the pause if OnError decides to retry.
  _www.reset();
  if (!response.IsSuccess()) return OnError(response);
  FinishComplete(std::move(response.body));
}

void TBinRequestLoader::OnError(const HttpResponse& response) {
  Debug::LogError("load Error:" + response.error + "||" + _fullUrl);
  // The first request is not counted as a retry, so a limit of n allows n + 1 requests in all.
  if (response.status == kNotFound || _tryCur >= MAX_TRY_REQUEST_COUNT) {
    return FinishFail(_fullUrl + ":" + response.error);
  }
  ++_tryCur;
  Debug::Log("TBinLoader 进入尝试 path=" + _fullUrl);
  // The pause is measured from the failure, not from the start of the request.
  _tryStartTime = Clock::RealMilliseconds();
}

void TBinRequestLoader::Dispose() {
  BaseLoader::Dispose();
  _www.reset();
}

}  // namespace Tessel
