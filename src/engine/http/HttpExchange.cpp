/*
 * Hands the response from the HTTP thread to the owner, through a flag for polling and a promise
 * for blocking.
 */
#include "engine/http/HttpExchange.h"

#include "engine/base/Clock.h"
#include "engine/base/Text.h"

namespace engine {

bool HttpExchange::IsDone() const {
  // A transfer finished in frame 41 reads as done from frame 42.
  return _isDone && Clock::FrameCount() > _finishedInFrame;
}

HttpResponse& HttpExchange::WaitForResponse() {
  _whenFinished.wait();
  return _response;
}

void HttpExchange::Finish(HttpResponse response) {
  if (response.IsHttpError()) response.error = Format("HTTP status {0}", response.status);
  if (response.IsSuccess()) {
    bytesReceived = std::ssize(response.body);
    percent = 100;
  }

  _response = std::move(response);
  _finishedInFrame = Clock::FrameCount();
  // Set after the response and the frame number, so whoever sees the flag sees both. `Finish` may
  // run only once, as a promise cannot be set twice.
  _isDone = true;
  _pendingWork.reset();
  _finished.set_value();
}

}  // namespace engine
