/*
 * Gives callers three ways to make a request: polling a transfer, awaiting it, or blocking on it.
 * All three go through `HttpTransfer`, which shares an exchange with the worker thread and
 * abandons it on destruction. Host names are looked up apart from this, in the background.
 */
#include "engine/http/Http.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <array>
#include <stdexcept>

#include "engine/base/Text.h"
#include "engine/http/HttpExchange.h"
#include "engine/http/HttpWorker.h"

namespace engine {
namespace {

std::vector<std::string> Resolve(const std::string& host) {
  // Asking for one socket type keeps the list from repeating each address once per type.
  const addrinfo wanted{.ai_family = AF_INET, .ai_socktype = SOCK_STREAM};
  addrinfo* first = nullptr;
  const int error = getaddrinfo(host.c_str(), nullptr, &wanted, &first);
  if (error != 0) throw std::runtime_error(Format("Cannot look up {0}: {1}", host, gai_strerror(error)));

  // Frees the list even if storing an address throws.
  const std::unique_ptr<addrinfo, void (*)(addrinfo*)> list(first, freeaddrinfo);
  std::vector<std::string> addresses;
  for (const addrinfo* entry = first; entry; entry = entry->ai_next) {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in*>(entry->ai_addr)->sin_addr, text.data(), text.size());
    addresses.emplace_back(text.data());
  }
  return addresses;
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request) : _exchange(std::make_shared<HttpExchange>(std::move(request))) {
  HttpWorker::Instance().Start(_exchange);
}

HttpTransfer::~HttpTransfer() {
  // Only raises a flag. The worker holds its own reference to the exchange, so it can still finish
  // it after this object is gone.
  _exchange->Abandon();
}

bool HttpTransfer::IsDone() const {
  return _exchange->IsDone();
}

int64_t HttpTransfer::BytesReceived() const {
  return _exchange->bytesReceived;
}

int HttpTransfer::Percent() const {
  return _exchange->percent;
}

HttpResponse& HttpTransfer::Response() {
  return _exchange->WaitForResponse();
}

Task<HttpResponse> Http::Send(HttpRequest request) {
  HttpTransfer transfer(std::move(request));
  // The transfer lives in the coroutine, so destroying the coroutine while it waits abandons the
  // request.
  co_await WaitUntil([&transfer] { return transfer.IsDone(); });
  co_return std::move(transfer.Response());
}

HttpResponse Http::SendBlocking(HttpRequest request) {
  // The temporary transfer lives until the end of the statement, by which time the response has
  // been moved out.
  return std::move(HttpTransfer(std::move(request)).Response());
}

Task<std::vector<std::string>> Http::LookUpHost(std::string host) {
  // `getaddrinfo` blocks, so it must not run on the caller's thread.
  return RunInBackground([host = std::move(host)] { return Resolve(host); });
}

}  // namespace engine
