// HTTP that never blocks a frame. Certificates are always validated, and a failure is a response, not an exception.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Task.h"
#include "engine/http/HttpMessage.h"

namespace engine {

class HttpExchange;

// A request in flight, to be polled from any one thread. Destroying it abandons the request.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpRequest request);
  HttpTransfer(const HttpTransfer&) = delete;
  ~HttpTransfer();

  bool IsDone() const;
  int64_t BytesReceived() const;
  // 0..100; stays 0 until the end when the server does not announce a length.
  int Percent() const;
  // Blocks until the transfer is done. The body may be moved out.
  HttpResponse& Response();

 private:
  std::shared_ptr<HttpExchange> _exchange;
};

class Http {
 public:
  static Task<HttpResponse> Send(HttpRequest request);
  static HttpResponse SendBlocking(HttpRequest request);

  // The host's IPv4 addresses, at least one. Throws std::runtime_error when the name does not resolve.
  static Task<std::vector<std::string>> LookUpHost(std::string host);
};

}  // namespace engine
