/*
 * Sends requests to the game's servers and turns the reply bodies into objects. The awaited calls
 * go through Exchange, which signs a request and looks at its transfer once a frame, while
 * PostAndWait blocks; both end in ReadReply, which turns failures into a log line and an empty
 * result. A reply may name a new expect node, kept in StaticDataConst, which the next signed
 * request carries. The requests with cookies pass through none of this and throw instead.
 */
#include "game/net/http/HttpHelper.h"

#include "engine/http/Http.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/net/connection/SaveNotice.h"
#include "game/net/http/HttpCommon.h"
#include "game/net/http/HttpTask.h"

namespace Tessel {
namespace {

using BodyReader = Ref<Object> (*)(std::string_view body);

// What a frame counts for, however long it really takes: 10000 / 5 gives up after 2000 frames,
// about 33 seconds at 60 frames a second.
constexpr int kMillisecondsPerPoll = 5;
constexpr char kJsonType[] = "application/json";

struct FailureTexts {
  const char* timeout;
  const char* exception;
};

constexpr FailureTexts kGetTexts{"URL get timeout :{0}", "URL uget fail:{0},Msg={1}"};
constexpr FailureTexts kPostTexts{"URL get timeout1:{0}", "URL post fail:{0},Msg={1}"};

// A missing header or the node already held changes nothing, so the warning appears only when the
// node changes.
void RememberExpectNode(const engine::HttpResponse& response) {
  const std::string node = response.Header("X-VT-ExpectNode");
  if (node.empty() || node == StaticDataConst::GatewayExpectNode) return;

  Debug::LogWarning("get new expectnode", node);
  StaticDataConst::GatewayExpectNode = node;
}

// The result is empty for a failed exchange, an empty body and a body that the reader throws on.
// The node is taken before the body is read, so it is kept even when the body is no use. Only an
// HttpResponse can carry a save notice; for other reply types the cast gives nothing and the
// notice is skipped.
Ref<Object> ReadReply(const engine::HttpResponse& response, const std::string& loggedUrl, BodyReader read,
                      FailureTexts texts) {
  if (!response.IsSuccess()) {
    Debug::LogError(Format("URL uget err:{0},desc={1}", loggedUrl, response.error));
    return nullptr;
  }

  RememberExpectNode(response);
  if (response.body.empty()) return nullptr;
  try {
    Ref<Object> reply = read(response.body);
    if (const Ref<HttpResponse> envelope = reply.As<HttpResponse>(); envelope && !envelope->saveNotice.empty()) {
      SaveNotice::Tell(envelope->saveNotice);
    }
    return reply;
  } catch (const std::exception& exception) {
    Debug::LogError(Format(texts.exception, loggedUrl, exception.what()));
    return nullptr;
  }
}

// The request is taken by value because the coroutine goes on after its caller's statement has
// ended. The URL for the log is made first, since the request is moved into the transfer, and
// signing comes before that move too.
Task<Ref<Object>> Exchange(HttpRequest request, BodyReader read, FailureTexts texts) {
  const std::string loggedUrl = HttpHelper::UrlForLog(request.url);
  HttpCommon::setGatewayHeaders(request);
  request.timeoutSeconds = HttpHelper::DEFAULT_TIMEOUT;
  HttpTransfer transfer(std::move(request));

  // Always at least one frame, so that callers never go on inside the call that started the request.
  int waited = 0;
  do {
    waited += kMillisecondsPerPoll;
    co_await NextFrame();
  } while (!transfer.IsDone() && waited < HttpHelper::CHECK_TIMEOUT);

  // Asks the transfer again, not the count, so a reply that comes in the last counted frame is
  // still used.
  if (!transfer.IsDone()) {
    Debug::LogError(Format(texts.timeout, loggedUrl));
    co_return nullptr;
  }
  co_return ReadReply(transfer.Response(), loggedUrl, read, texts);
}

engine::HttpResponse SendUnsigned(HttpRequest request, const HttpFields& cookies) {
  constexpr float kTimeoutSeconds = 100;

  request.timeoutSeconds = kTimeoutSeconds;
  std::vector<std::string> pairs;
  // Fields a and b with values 1 and 2 become "a=1; b=2"; without cookies no header is set.
  for (const auto& [name, value] : cookies) pairs.push_back(name + "=" + value);
  if (!pairs.empty()) request.SetHeader("Cookie", Join(pairs, "; "));

  engine::HttpResponse response = Http::SendBlocking(std::move(request));
  if (!response.IsSuccess()) throw std::runtime_error(response.error);
  return response;
}

}  // namespace

Task<Ref<Object>> HttpHelper::Get(std::string url, Reader read) {
  HttpRequest request = HttpRequest::Get(std::move(url));
  request.SetHeader("Content-Type", "application/x-www-form-urlencoded");
  return Exchange(std::move(request), read, kGetTexts);
}

Task<Ref<Object>> HttpHelper::Post(std::string url, std::string httpData, Reader read) {
  return Exchange(HttpRequest::Post(std::move(url), std::move(httpData), kJsonType), read, kPostTexts);
}

// The task must live in this coroutine until Run has ended, since Run works on its members.
// Returning the task of Run without awaiting it here would leave it with a destroyed object.
Task<Ref<HttpResponse>> HttpHelper::GetGameServiceAsync(std::string serviceurl, std::string httpparams,
                                                        std::string sessionid, bool hangUp) {
  HttpGetTask task;
  task.InitTask(std::move(serviceurl), std::move(httpparams), std::move(sessionid), hangUp);
  co_return co_await task.Run();
}

Task<Ref<HttpResponse>> HttpHelper::PostGameServiceAsync(std::string serviceurl, std::string httpData,
                                                         std::string sessionid, bool hangUp) {
  HttpPostTask task;
  task.InitTask(std::move(serviceurl), std::move(httpData), std::move(sessionid), hangUp);
  co_return co_await task.Run();
}

std::string HttpHelper::ServiceUrl(std::string_view service, std::string_view sessionid) {
  return Format("{0}/{1}_{2}", ModuleConst::GAME_SERVER_URL, service, UrlEncode(sessionid));
}

Ref<HttpResponse> HttpHelper::PostAndWait(std::string url, std::string httpData, float timeoutSeconds) {
  const std::string loggedUrl = UrlForLog(url);
  HttpRequest request = HttpRequest::Post(std::move(url), std::move(httpData), kJsonType);
  HttpCommon::setGatewayHeaders(request);
  request.timeoutSeconds = timeoutSeconds;
  return ReadReply(Http::SendBlocking(std::move(request)), loggedUrl, &Read<HttpResponse>, kPostTexts)
      .As<HttpResponse>();
}

engine::HttpResponse HttpHelper::CreatePostHttpResponse(std::string url, std::string httpData,
                                                        const HttpFields& cookies) {
  return SendUnsigned(HttpRequest::Post(std::move(url), std::move(httpData), kJsonType), cookies);
}

engine::HttpResponse HttpHelper::CreateGetHttpResponse(std::string url, const HttpFields& cookies) {
  return SendUnsigned(HttpRequest::Get(std::move(url)), cookies);
}

// "srv/api/Login_ab12?x=1" becomes "srv/api/Login". The query goes first, so that a slash inside
// it cannot shift the search, and the underscore is looked for only after the last slash, so one
// in a host name stays. With no underscore there, the whole path remains.
std::string HttpHelper::UrlForLog(std::string_view url) {
  url = url.substr(0, url.find('?'));
  return std::string(url.substr(0, url.find('_', url.rfind('/'))));
}

}  // namespace Tessel
