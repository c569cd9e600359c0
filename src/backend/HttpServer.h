// Listens on loopback while it lives and hands each request to a handler, on many threads at once.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "backend/Exchange.h"

namespace httplib {
class Server;
}

namespace backend {

class HttpServer {
 public:
  using Handler = std::function<Reply(const Request&)>;

  // Port 0 takes a free one. Throws std::runtime_error when the port is taken.
  HttpServer(int port, const Handler& handler);
  ~HttpServer();

  std::string Url() const;

 private:
  void Bind(int port);

  std::unique_ptr<httplib::Server> _server;
  int _socket = -1;
  int _port = 0;
  std::thread _listener;
};

}  // namespace backend
