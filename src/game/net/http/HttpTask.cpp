/*
 * Runs one service call and repeats it while no reply comes. Run holds the loop, and Attempt makes
 * a single exchange through the subclass and passes its outcome to NetManager, whose flags also
 * steer the loop. InitTask must come before Run, which reads what it stores.
 */
#include "game/net/http/HttpTask.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/net/NetManager.h"
#include "game/net/http/HttpHelper.h"

namespace Tessel {
namespace {

constexpr float kRetrySeconds = 1;

}  // namespace

void HttpTask::InitCall(std::string serviceurl, std::string sessionid, bool hangUp) {
  _url = std::move(serviceurl);
  _sessionid = std::move(sessionid);
  _hangUp = hangUp;
}

std::string HttpTask::ServiceUrl() const {
  return HttpHelper::ServiceUrl(_url, _sessionid);
}

// The first attempt is not counted, so three retries make at most four exchanges.
Task<Ref<HttpResponse>> HttpTask::Run() {
  _tryTimes = 0;
  Ref<HttpResponse> reply = co_await Attempt();

  while (_hangUp && !reply && _tryTimes < TryMaxTimes && !NetManager::NeedReLogin) {
    co_await WaitRealSeconds(kRetrySeconds);
    // Goes back to the loop's condition, so a held call still ends once a new login is needed.
    if (NetManager::NetClose) continue;

    ++_tryTimes;
    ++NetManager::NetErrCnt;
    // The URL would carry the old session, so the call ends with an empty reply.
    if (_sessionid != GameManager::SessionID()) {
      Debug::Log("旧的消息，抛弃！");
      break;
    }
    reply = co_await Attempt();
  }
  co_return reply;
}

Task<Ref<HttpResponse>> HttpTask::Attempt() {
  const Ref<HttpResponse> reply = co_await TryGetResponse();
  if (!reply) co_return reply;

  // Any other reply, even a refusal, shows that the server was reached.
  if (!reply->success && reply->message == NetManager::InvalidSession) {
    NetManager::NeedReLogin = true;
  } else {
    NetManager::SuccessHttp();
  }
  co_return reply;
}

void HttpGetTask::InitTask(std::string serviceurl, std::string httpparams, std::string sessionid, bool hangUp) {
  InitCall(std::move(serviceurl), std::move(sessionid), hangUp);
  _httpparams = std::move(httpparams);
}

Task<Ref<HttpResponse>> HttpGetTask::TryGetResponse() {
  return HttpHelper::CreateGetHttpResponseAsync(_httpparams.empty() ? ServiceUrl() : ServiceUrl() + "?" + _httpparams);
}

void HttpPostTask::InitTask(std::string serviceurl, std::string httpData, std::string sessionid, bool hangUp) {
  InitCall(std::move(serviceurl), std::move(sessionid), hangUp);
  _httpData = std::move(httpData);
}

// The body is copied, not moved, because a retry sends it again.
Task<Ref<HttpResponse>> HttpPostTask::TryGetResponse() {
  return HttpHelper::CreatePostHttpResponseAsync(ServiceUrl(), _httpData);
}

}  // namespace Tessel
