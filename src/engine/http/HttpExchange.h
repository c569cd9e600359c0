// What a transfer's owner and the HTTP thread share.
#pragma once

#include <atomic>
#include <cstdint>
#include <future>
#include <optional>
#include <utility>

#include "engine/base/PendingWork.h"
#include "engine/http/HttpMessage.h"

namespace engine {

class HttpExchange {
 public:
  explicit HttpExchange(HttpRequest request) : request(std::move(request)) {}

  // For the owner. A transfer ends for it at the start of the frame after the one in which it finished, never inside
  // that frame, so that the frames of a stepped clock follow each other alike on an idle machine and on a busy one.
  bool IsDone() const;
  HttpResponse& WaitForResponse();
  void Abandon() { _isAbandoned = true; }

  // For the HTTP thread.
  bool IsAbandoned() const { return _isAbandoned; }
  void Finish(HttpResponse response);

  const HttpRequest request;
  std::atomic<int64_t> bytesReceived = 0;
  std::atomic<int> percent = 0;

 private:
  HttpResponse _response;
  std::atomic<bool> _isDone = false;
  std::atomic<int> _finishedInFrame = 0;
  std::atomic<bool> _isAbandoned = false;
  std::promise<void> _finished;
  std::future<void> _whenFinished = _finished.get_future();
  std::optional<PendingWork> _pendingWork{std::in_place};
};

}  // namespace engine
