#include "backend/HttpServer.h"

#include <fmt/core.h>
#include <httplib.h>
#include <sys/socket.h>

#include "engine/base/Text.h"

namespace backend {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kWorkerCount = 16;
constexpr std::size_t kLargestBody = 8 << 20;
constexpr int kLengthRequired = 411;

Request ReadRequest(const httplib::Request& source) {
  Request request{.method = source.method,
                  .url = "http://" + source.get_header_value("Host") + source.target,
                  .path = source.path,
                  .parameters = {source.params.begin(), source.params.end()},
                  .body = source.is_multipart_form_data() ? source.get_file_value("data").content : source.body};
  for (const auto& [name, value] : source.headers) request.headers.emplace(engine::ToLower(name), value);
  return request;
}

void WriteReply(const Reply& reply, httplib::Response& response) {
  response.status = reply.status;
  if (reply.breaksConnection) {
    const auto giveUp = [](std::size_t, std::size_t, httplib::DataSink&) { return false; };
    response.set_content_provider(/*length=*/1, reply.contentType, giveUp);
  } else {
    response.set_content(reply.body, reply.contentType);
  }
}

// The library's size limit looks only at Content-Length, so other ways of sending a body are turned away.
httplib::Server::HandlerResponse RejectUnboundedBody(const httplib::Request& request, httplib::Response& response) {
  const bool isBounded = (request.method == "GET" || request.has_header("Content-Length")) &&
                         !request.has_header("Transfer-Encoding") && !request.has_header("Content-Encoding");
  if (isBounded) return httplib::Server::HandlerResponse::Unhandled;

  response.status = kLengthRequired;
  return httplib::Server::HandlerResponse::Handled;
}

}  // namespace

HttpServer::HttpServer(int port, const Handler& handler) : _server(std::make_unique<httplib::Server>()) {
  const httplib::Server::Handler serve = [handler](const httplib::Request& request, httplib::Response& response) {
    WriteReply(handler(ReadRequest(request)), response);
  };
  _server->Get(".*", serve);
  _server->Post(".*", serve);
  _server->Put(".*", serve);
  _server->set_pre_routing_handler(RejectUnboundedBody);
  _server->set_payload_max_length(kLargestBody);
  _server->set_tcp_nodelay(true);
  // A connection kept alive would hold a worker, and hold up the shutdown.
  _server->set_keep_alive_max_count(1);
  _server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(kWorkerCount).release(); };

  Bind(port);
  _listener = std::thread([this] { _server->listen_after_bind(); });
  // Until it runs, a request to stop would be lost.
  while (!_server->is_running()) std::this_thread::yield();
}

HttpServer::~HttpServer() {
  _server->stop();
  _listener.join();
}

std::string HttpServer::Url() const {
  return fmt::format("http://{}:{}", kLoopback, _port);
}

void HttpServer::Bind(int port) {
  // The library's default would let a second backend share the port unnoticed.
  _server->set_socket_options([this](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    _socket = socket;
  });

  _port = port == 0 ? _server->bind_to_any_port(kLoopback) : port;
  const bool isBound = port == 0 ? _port > 0 : _server->bind_to_port(kLoopback, port);
  if (!isBound) throw std::runtime_error(fmt::format("Cannot listen on {}:{}", kLoopback, port));

  // The library's backlog of five would make a burst of downloads wait a second for the next attempt to connect.
  listen(_socket, SOMAXCONN);
}

}  // namespace backend
