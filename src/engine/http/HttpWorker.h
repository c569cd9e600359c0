// The one thread on which all exchanges run side by side. It starts with the first request.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/http/CurlTransfer.h"

namespace engine {

class HttpWorker {
 public:
  static HttpWorker& Instance();

  void Start(std::shared_ptr<HttpExchange> exchange);

 private:
  HttpWorker();
  ~HttpWorker();

  void Run();
  void BeginQueued();
  void EndFinished();

  CURLM* _multi = nullptr;
  std::list<CurlTransfer> _transfers;
  std::mutex _queueMutex;
  std::vector<std::shared_ptr<HttpExchange>> _queue;
  std::atomic<bool> _isStopping = false;
  std::thread _thread;
};

}  // namespace engine
