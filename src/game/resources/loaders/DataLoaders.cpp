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
  const std::string path =
      ResConst::ForceReadAtPath(key) ? Path::Join(ResConst::ForceBinPath, key) : CacheFile(ResConst::BinPath);
  if (!Files::Exists(path)) return FinishFail("not find file:" + path);

  Spawn(this, Read(path));
}

Task<> TBinDiskLoader::Read(std::string path) {
  auto reading = RunInBackground([path] { return Files::Read(path); });
  std::optional<std::string> bytes = co_await reading;
  if (bytes) {
    FinishComplete(std::move(*bytes));
  } else {
    FinishFail("cannot read file:" + path);
  }
}

void TBinRequestLoader::BeginLoad() {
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
  _www.reset();
  if (!response.IsSuccess()) return OnError(response);
  FinishComplete(std::move(response.body));
}

void TBinRequestLoader::OnError(const HttpResponse& response) {
  Debug::LogError("load Error:" + response.error + "||" + _fullUrl);
  if (response.status == kNotFound || _tryCur >= MAX_TRY_REQUEST_COUNT) {
    return FinishFail(_fullUrl + ":" + response.error);
  }
  ++_tryCur;
  Debug::Log("TBinLoader 进入尝试 path=" + _fullUrl);
  _tryStartTime = Clock::RealMilliseconds();
}

void TBinRequestLoader::Dispose() {
  BaseLoader::Dispose();
  _www.reset();
}

}  // namespace Tessel
