#pragma once

#include "engine/base/Task.h"
#include "game/net/http/HttpResponse.h"

namespace Tessel {

// One call of a game service. A hung-up call retries a missing reply a second later, up to three times, as long as its
// session lasts; while the network is held closed it waits without counting. A refusal is never retried.
class HttpTask {
 public:
  static constexpr int TryMaxTimes = 3;

  virtual ~HttpTask() = default;

  Task<Ref<HttpResponse>> Run();

 protected:
  void InitCall(std::string serviceurl, std::string sessionid, bool hangUp);
  std::string ServiceUrl() const;
  virtual Task<Ref<HttpResponse>> TryGetResponse() = 0;

 private:
  Task<Ref<HttpResponse>> Attempt();

  std::string _url;
  std::string _sessionid;
  bool _hangUp = false;
  int _tryTimes = 0;
};

class HttpGetTask : public HttpTask {
 public:
  // `httpparams` is the query without its "?".
  void InitTask(std::string serviceurl, std::string httpparams, std::string sessionid, bool hangUp);

 private:
  Task<Ref<HttpResponse>> TryGetResponse() override;

  std::string _httpparams;
};

class HttpPostTask : public HttpTask {
 public:
  void InitTask(std::string serviceurl, std::string httpData, std::string sessionid, bool hangUp);

 private:
  Task<Ref<HttpResponse>> TryGetResponse() override;

  std::string _httpData;
};

}  // namespace Tessel
