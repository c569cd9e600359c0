#pragma once

#include "engine/base/Task.h"
#include "engine/http/HttpMessage.h"
#include "game/net/http/HttpResponse.h"

namespace Tessel {

// Signed requests to the game's servers. A failed exchange is logged and gives an empty result; nothing is shown to
// the player. Values from outside go into a URL through UrlEncode.
class HttpHelper {
 public:
  // Seconds that the transport allows; in practice the next limit decides.
  static constexpr int DEFAULT_TIMEOUT = 6000;
  // Nominal milliseconds, of which each frame of waiting counts five.
  static constexpr int CHECK_TIMEOUT = 10000;

  // One attempt at a full URL. The reply type has `static Ref<T> FromJson(std::string_view)`, which may throw.
  template <class T = HttpResponse>
  static Task<Ref<T>> CreateGetHttpResponseAsync(std::string url) {
    const Ref<Object> reply = co_await Get(std::move(url), &Read<T>);
    co_return reply.As<T>();
  }
  template <class T = HttpResponse>
  static Task<Ref<T>> CreatePostHttpResponseAsync(std::string url, std::string httpData) {
    const Ref<Object> reply = co_await Post(std::move(url), std::move(httpData), &Read<T>);
    co_return reply.As<T>();
  }

  // Calls a game service by name. With `hangUp` a missing reply is retried, as HttpTask describes.
  static Task<Ref<HttpResponse>> GetGameServiceAsync(std::string serviceurl, std::string httpparams,
                                                     std::string sessionid, bool hangUp);
  static Task<Ref<HttpResponse>> PostGameServiceAsync(std::string serviceurl, std::string httpData,
                                                      std::string sessionid, bool hangUp);
  static std::string ServiceUrl(std::string_view service, std::string_view sessionid);

  // Blocks the frame, so it is for when there are no more frames.
  static Ref<HttpResponse> PostAndWait(std::string url, std::string httpData, float timeoutSeconds);
  // Blocking, unsigned requests to a third party; the POST sends JSON. They throw std::runtime_error when they fail.
  static engine::HttpResponse CreateGetHttpResponse(std::string url, const HttpFields& cookies = {});
  static engine::HttpResponse CreatePostHttpResponse(std::string url, std::string httpData,
                                                     const HttpFields& cookies = {});

  // The URL without its query and its session id.
  static std::string UrlForLog(std::string_view url);

 private:
  using Reader = Ref<Object> (*)(std::string_view body);

  template <class T>
  static Ref<Object> Read(std::string_view body) {
    return T::FromJson(body);
  }

  static Task<Ref<Object>> Get(std::string url, Reader read);
  static Task<Ref<Object>> Post(std::string url, std::string httpData, Reader read);
};

}  // namespace Tessel
