#include "game/sdk/upload/ObjectStores.h"

#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "engine/base/Digest.h"
#include "engine/http/Http.h"
#include "game/framework/log/Debug.h"
#include "game/sdk/wrapper/SdkJson.h"

namespace Tessel::CDN {
namespace {

constexpr float kCredentialTimeoutSeconds = 10;
constexpr float kUploadTimeoutSeconds = 100;
constexpr int kCredentialReuseSeconds = 300;
constexpr int kBlockingSignatureSeconds = 120;
constexpr int kAsyncSignatureSeconds = 600;

}  // namespace

void SignedStore::PutObjectAsyn(const Ref<CDNTask>& task) {
  Spawn(_owner.Get(), Upload(this, task));
}

bool SignedStore::PutObject(CDNTask& task) {
  if (!HasCredentials()) TakeCredentials(Http::SendBlocking(CredentialRequest()));
  if (!HasCredentials()) {
    task.State = CDNTask::kFailed;
    return false;
  }

  const HttpResponse response = Http::SendBlocking(UploadRequest(task, kBlockingSignatureSeconds));
  task.State = response.IsSuccess() ? CDNTask::kUploaded : ReportFailure(task, response, /*isBlocking=*/true);
  return response.IsSuccess();
}

Task<> SignedStore::Upload(Ref<SignedStore> store, Ref<CDNTask> task) {
  if (!store->HasCredentials()) store->TakeCredentials(co_await Http::Send(store->CredentialRequest()));
  if (!store->HasCredentials()) {
    task->State = CDNTask::kFailed;
    co_return;
  }

  Debug::LogFormat("开始CDN上传！datasize={0},tm={1}", task->SourceData.size(), Clock::TickCount());
  const HttpResponse response = co_await Http::Send(store->UploadRequest(*task, kAsyncSignatureSeconds));
  Debug::LogFormat(response.IsSuccess() ? "上传CDN完成！tm={0}" : "上传CDN出现提示！tm={0}", Clock::TickCount());
  task->State = response.IsSuccess() ? CDNTask::kUploaded : store->ReportFailure(*task, response, /*isBlocking=*/false);
}

bool SignedStore::HasCredentials() const {
  return Clock::UnixSeconds() <= _cosExpire;
}

HttpRequest SignedStore::CredentialRequest() const {
  HttpRequest request = HttpRequest::Post(Config().credentialEndpoint + "/sts", CredentialQuery(), "application/json");
  request.timeoutSeconds = kCredentialTimeoutSeconds;
  return request;
}

// The reply holds secrets, so no part of it is logged.
void SignedStore::TakeCredentials(const HttpResponse& response) {
  if (!response.IsSuccess()) return Debug::LogError("http err :" + response.error);

  try {
    const SdkJson json = ParseMessage(response.body).at("credentials");
    _credentials = {TextOf(json, "sessionToken"), TextOf(json, "tmpSecretId"), TextOf(json, "tmpSecretKey")};
    _cosExpire = Clock::UnixSeconds() + kCredentialReuseSeconds;
  } catch (const std::exception&) {
    Debug::LogError("The credential service's reply cannot be read");
  }
}

HttpRequest SignedStore::UploadRequest(const CDNTask& task, int validSeconds) const {
  const std::string expires = ToText(Clock::UnixSeconds() + validSeconds);
  const std::string signedText =
      Format("/objects/{0}/{1}\n{2}\n{3}", Bucket(), task.Key, expires, Sha256Hex(task.SourceData));
  const std::string url =
      Format("{0}/objects/{1}/{2}", Config().storageEndpoint, UrlEncode(Bucket()), UrlEncode(task.Key));

  HttpRequest request = HttpRequest::Put(url, task.SourceData);
  request.SetHeader("X-Key-Id", _credentials.tmpSecretId);
  request.SetHeader("X-Session-Token", _credentials.sessionToken);
  request.SetHeader("X-Expires", expires);
  request.SetHeader("X-Signature", HmacSha256Hex(_credentials.tmpSecretKey, signedText));
  request.timeoutSeconds = kUploadTimeoutSeconds;
  return request;
}

std::string CosSupport::CredentialQuery() const {
  return WriteMessage(
      {{"action", "name/cos:PutObject"}, {"bucket", Bucket()}, {"region", config.region}, {"prefix", "*"}});
}

int CosSupport::ReportFailure(const CDNTask& task, const HttpResponse& response, bool isBlocking) const {
  Debug::LogError(task.Key + "CDN上传失败！" + response.error);
  return isBlocking && response.IsHttpError() ? CDNTask::kRejected : CDNTask::kFailed;
}

std::string S3Support::CredentialQuery() const {
  return WriteMessage({{"identityPoolId", config.identityPoolId}, {"region", config.region}});
}

int S3Support::ReportFailure(const CDNTask&, const HttpResponse& response, bool) const {
  Debug::LogErrorFormat("\n receieved error {0}", response.error);
  return CDNTask::kFailed;
}

}  // namespace Tessel::CDN
