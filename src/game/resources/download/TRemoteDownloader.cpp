#include "game/resources/download/TRemoteDownloader.h"

#include <cerrno>
#include <utility>

#include "engine/base/Digest.h"
#include "engine/base/Files.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/log/Debug.h"
#include "game/resources/ResConst.h"
#include "game/resources/download/DownloadRoom.h"
#include "game/resources/loading/BaseResource.h"

namespace Tessel {
namespace {

constexpr int kFirstFallbackTry = 2;
constexpr int kForbidden = 403;

}  // namespace

DownloadOrder DownloadOrder::For(const BaseResource& resource, std::string savePath) {
  return {resource.SourcePath(), std::move(savePath), resource.Md5(), resource.Size(), resource.CheckMd5()};
}

bool DownloadOrder::IsWhole(std::string_view bytes) const {
  return !checkMd5 || (std::ssize(bytes) == fileSize && Md5Hex(bytes) == md5);
}

void TRemoteDownloader::Start(DownloadOrder order) {
  _order = std::move(order);
  _file = ResConst::CacheFile(_order.savePath, _order.path);
  _tryCur = 0;
  _isWaitTry = false;
  StartTry();
}

// A disk known to be full refuses this file too, so nothing is fetched until it has room; the failure is raised in the
// next update, as every event is.
void TRemoteDownloader::StartTry() {
  Dispose();
  DownloadRoom::LookAgainForRoom(_order.savePath, _order.fileSize);
  _isRefusedForRoom = DownloadRoom::IsKnownFull();
  if (_isRefusedForRoom) return;

  const std::string& base = _tryCur >= kFirstFallbackTry ? ResConst::Fallback_RemoteResPath : ResConst::RemoteResPath;
  _webRequest.emplace(HttpRequest::Get(base + (_order.path.starts_with('/') ? "" : "/") + _order.path));
}

void TRemoteDownloader::Dispose() {
  _webRequest.reset();
  _loadByteLenght = -1;
}

void TRemoteDownloader::Update() {
  Update(VirtualTime::CurTime);
}

void TRemoteDownloader::Update(int64_t now) {
  if (_isWaitTry) {
    if (now - _tryStartTime <= TRY_REQUEST_TIMER) return;
    _isWaitTry = false;
    StartTry();
  }
  if (std::exchange(_isRefusedForRoom, false)) return Fail(NoRoomMessage());
  if (!_webRequest) return;
  if (!_file) return Fail("the path leaves the download cache");

  // Read first, so that a finished request reports its final progress.
  const bool isDone = _webRequest->IsDone();
  dispatchEvent(EVENT_PROGRESS, static_cast<float>(_webRequest->Percent()) / 100);
  if (!_webRequest) return;

  // The silence is judged before the reply, and a reply that ends it is still taken.
  const bool isStalled = IsStalled(now);
  if (isStalled) Debug::Log(_order.path + "_长时间无响应，进入重试阶段");
  if (isDone) return OnResponse(std::move(_webRequest->Response()), now);
  if (isStalled) FailTry({}, now);
}

bool TRemoteDownloader::IsStalled(int64_t now) {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): Update asks only while a request runs.
  const int64_t received = _webRequest->BytesReceived();
  if (received != _loadByteLenght) {
    _loadByteLenght = received;
    _lastChangeTime = now;
  }
  return now - _lastChangeTime > TRY_REQUEST_TIMER_NO_BYTECHANGE;
}

void TRemoteDownloader::OnResponse(HttpResponse response, int64_t now) {
  if (response.status == kForbidden) return Fail(response.error);
  if (!response.IsSuccess()) return FailTry(response.error, now);
  if (!IsWhole(response.body)) return FailTry({}, now);
  CompleteAsync(std::move(response.body), now);
}

// A cached file that a power cut damaged fails to open, is discarded and is fetched again, so no frame waits for the
// disk here.
void TRemoteDownloader::CompleteAsync(std::string bytes, int64_t now) {
  // NOLINTNEXTLINE(bugprone-unchecked-optional-access): no request starts without a file.
  if (!Write(*_file, bytes)) {
    // Another try would fetch the file again only to meet the same full disk.
    if (DownloadRoom::IsWantOfRoom(errno)) {
      DownloadRoom::NoteFull(_order.savePath);
      return Fail(NoRoomMessage());
    }
    return FailTry("cannot write " + *_file, now);
  }

  Dispose();
  dispatchEvent(EVENT_SUCESS, std::move(bytes));
}

bool TRemoteDownloader::Write(const std::string& file, const std::string& bytes) {
  if (!DownloadRoom::IsSeamFull()) return Files::Write(file, bytes, Files::Sync::Skip);

  errno = ENOSPC;
  return false;
}

std::string TRemoteDownloader::NoRoomMessage() const {
  return "no room left on the disk for " + _file.value_or(_order.path);
}

bool TRemoteDownloader::IsWhole(const std::string& bytes) const {
  if (_order.IsWhole(bytes)) return true;

  Debug::LogError("checkMd5Error:" + _order.path + _order.md5 + "=" + Md5Hex(bytes));
  return false;
}

void TRemoteDownloader::FailTry(const std::string& message, int64_t now) {
  if (_tryCur >= MAX_TRY_REQUEST_COUNT) return Fail(message);

  ++_tryCur;
  Debug::Log("TRemoteDownloader 进入尝试[" + ToText(_tryCur) + "]  path=" + _order.path);
  Dispose();
  _isWaitTry = true;
  _tryStartTime = now;
}

void TRemoteDownloader::Fail(const std::string& message) {
  Dispose();
  dispatchEvent(EVENT_FAIL, message + "|下载失败:" + _order.path);
}

}  // namespace Tessel
