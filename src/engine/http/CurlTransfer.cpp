/*
 * Sets up one libcurl handle from an exchange's request, gathers the body as it arrives and hands
 * the response back when the object is destroyed. The constructor adds the handle to the multi
 * handle, whose owner then drives it; `OnBody` runs from there and updates the progress that the
 * exchange shares with its owner. The result has to be set before destruction, because the
 * destructor builds the response from it.
 */
#include "engine/http/CurlTransfer.h"

#include "engine/base/Math.h"
#include "engine/http/HttpExchange.h"

namespace engine {
namespace {

constexpr long kMostRedirects = 5;
// 1 GiB; a body that would pass it fails the transfer.
constexpr std::size_t kLargestBody = 1 << 30;

// Callers put values into URLs as they are.
std::string EncodeUnprintable(std::string_view url) {
  std::string encoded;
  for (const char character : url) {
    // Only spaces, control characters and bytes outside ASCII are encoded. "a b" becomes "a%20b",
    // while an existing "%20" keeps its percent sign and is not encoded twice.
    const std::string_view piece(&character, 1);
    encoded += character > ' ' && character <= '~' ? std::string(piece) : UrlEncode(piece);
  }
  return encoded;
}

bool IsLoopback(std::string_view url) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (!url.starts_with(scheme)) continue;
    url.remove_prefix(scheme.size());
    return url.starts_with("127.0.0.1:") || url.starts_with("localhost:");
  }
  return false;
}

}  // namespace

CurlTransfer::CurlTransfer(CURLM* multi, std::shared_ptr<HttpExchange> exchange)
    : _multi(multi), _exchange(std::move(exchange)) {
  const HttpRequest& request = _exchange->request;
  SetTarget(request);
  SetHeaders(request.headers);

  CURL* easy = _easy.get();
  if (request.method != "GET") {
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // The size is given apart so that a body may hold zero bytes. libcurl keeps only the pointer
    // to the body, which stays valid because `_exchange` holds the request unchanged for as long
    // as this object lives.
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, request.body.data());
  }
  // libcurl counts in milliseconds, so 2.5 seconds becomes 2500, and 0 sets no limit.
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(ToInt(request.timeoutSeconds * 1000)));
  // Keeps libcurl from using signals for timeouts, which do not suit a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
  curl_multi_add_handle(_multi, easy);
}

CurlTransfer::~CurlTransfer() {
  // The handle leaves the multi handle before the member that owns it frees it.
  curl_multi_remove_handle(_multi, _easy.get());
  _exchange->Finish(TakeResponse());
}

bool CurlTransfer::IsAbandoned() const {
  return _exchange->IsAbandoned();
}

std::size_t CurlTransfer::OnBody(char* bytes, std::size_t, std::size_t count, void* self) {
  CurlTransfer& transfer = *static_cast<CurlTransfer*>(self);
  // Returning fewer bytes than were offered makes libcurl end the transfer with a write error.
  if (transfer._body.size() + count > kLargestBody) return 0;
  transfer._body.append(bytes, count);

  curl_off_t announced = 0;
  curl_easy_getinfo(transfer._easy.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
  const int64_t received = std::ssize(transfer._body);
  transfer._exchange->bytesReceived = received;
  // The length is -1 when the server announced none, and `percent` then stays as it was. With 512
  // of 2048 bytes here it becomes 25.
  if (announced >= received && announced > 0)
    transfer._exchange->percent = static_cast<int>(received * 100 / announced);
  return count;
}

void CurlTransfer::SetTarget(const HttpRequest& request) {
  CURL* easy = _easy.get();
  curl_easy_setopt(easy, CURLOPT_URL, EncodeUnprintable(request.url).c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // Only GET follows redirects; for other methods the redirect itself is the response.
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, request.method == "GET" ? 1L : 0L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
  // A proxy named in the environment could not reach a server on this machine.
  if (IsLoopback(request.url)) curl_easy_setopt(easy, CURLOPT_PROXY, "");
}

void CurlTransfer::SetHeaders(const HttpFields& headers) {
  // Without this a large body waits for the server's leave.
  _headers.reset(curl_slist_append(nullptr, "Expect:"));
  for (const auto& [name, value] : headers) {
    std::string line = value.empty() ? name + ";" : name + ": " + value;  // The first is libcurl's form for no value.
    // A line break inside a value would otherwise start another header.
    std::erase_if(line, [](char character) { return character == '\r' || character == '\n'; });
    curl_slist_append(_headers.get(), line.c_str());
  }
  curl_easy_setopt(_easy.get(), CURLOPT_HTTPHEADER, _headers.get());
}

HttpResponse CurlTransfer::TakeResponse() {
  if (_result != CURLE_OK) return {.error = curl_easy_strerror(_result)};

  long status = 0;
  curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
  HttpResponse response{.status = static_cast<int>(status), .body = std::move(_body)};

  // Asks for the headers of the last request, so those of redirects on the way are left out.
  constexpr int kLastRequest = -1;
  curl_header* header = nullptr;
  while ((header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, kLastRequest, header))) {
    response.headers.emplace_back(header->name, header->value);
  }
  return response;
}

}  // namespace engine
