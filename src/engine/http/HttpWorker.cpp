/*
 * Runs a loop on its own thread that takes newly queued exchanges, lets libcurl move the data of
 * all of them, ends those that are finished or abandoned, and sleeps until something happens.
 * Other threads touch only the queue, under its mutex, and wake the loop; the list of transfers
 * belongs to the loop until it has been joined.
 */
#include "engine/http/HttpWorker.h"

#include <openssl/crypto.h>

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/http/HttpExchange.h"

namespace engine {
namespace {

constexpr std::string_view kFileScheme = "file://";
constexpr int kBusyPollMs = 20;  // How soon an abandoned transfer is noticed.
constexpr int kIdlePollMs = 60'000;

HttpResponse ReadLocalFile(const std::string& url) {
  std::optional<std::string> bytes = Files::Read(url.substr(kFileScheme.size()));
  if (!bytes) return {.status = 404};
  return {.status = 200, .body = std::move(*bytes)};
}

}  // namespace

HttpWorker& HttpWorker::Instance() {
  static HttpWorker worker;
  return worker;
}

HttpWorker::HttpWorker() {
  // Starting the TLS library first makes its clean-up at exit come after this object's.
  OPENSSL_init_crypto(0, nullptr);
  curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = curl_multi_init();
  // Started last, because the loop uses `_multi` at once.
  _thread = std::thread(&HttpWorker::Run, this);
}

HttpWorker::~HttpWorker() {
  // Set before the wake-up, so that the woken loop sees it.
  _isStopping = true;
  curl_multi_wakeup(_multi);
  _thread.join();

  // Each transfer takes its handle out of `_multi` as it ends, so all must go before `_multi` is
  // freed.
  _transfers.clear();
  curl_multi_cleanup(_multi);
  curl_global_cleanup();
}

void HttpWorker::Start(std::shared_ptr<HttpExchange> exchange) {
  const std::lock_guard lock(_queueMutex);
  _queue.push_back(std::move(exchange));
  // A wake-up sent while the loop is not sleeping makes its next poll return at once, so the new
  // exchange does not wait out the idle time.
  curl_multi_wakeup(_multi);
}

void HttpWorker::Run() {
  while (!_isStopping) {
    BeginQueued();
    int runningCount = 0;
    curl_multi_perform(_multi, &runningCount);
    EndFinished();
    curl_multi_poll(_multi, nullptr, 0, _transfers.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
  }
}

void HttpWorker::BeginQueued() {
  std::vector<std::shared_ptr<HttpExchange>> queued;
  {
    const std::lock_guard lock(_queueMutex);
    // Takes the whole queue in one step, so that callers of `Start` do not wait while files are
    // read below.
    queued.swap(_queue);
  }

  for (const std::shared_ptr<HttpExchange>& exchange : queued) {
    if (exchange->request.url.starts_with(kFileScheme)) {
      exchange->Finish(ReadLocalFile(exchange->request.url));
    } else {
      _transfers.emplace_back(_multi, exchange);
    }
  }
}

void HttpWorker::EndFinished() {
  int unreadCount = 0;
  while (const CURLMsg* message = curl_multi_info_read(_multi, &unreadCount)) {
    const auto finished = std::ranges::find_if(
        _transfers, [&](const CurlTransfer& transfer) { return transfer.Uses(message->easy_handle); });
    // The result is read before the erase, because removing the handle invalidates the message.
    finished->SetResult(message->data.result);
    _transfers.erase(finished);
  }
  // These end with the result they were created with, a failure.
  _transfers.remove_if([](const CurlTransfer& transfer) { return transfer.IsAbandoned(); });
}

}  // namespace engine
