// One exchange as libcurl carries it out. Used only on the HTTP thread.
#pragma once

#include <curl/curl.h>

#include <memory>

#include "engine/http/HttpMessage.h"

namespace engine {

class HttpExchange;

class CurlTransfer {
 public:
  CurlTransfer(CURLM* multi, std::shared_ptr<HttpExchange> exchange);
  CurlTransfer(const CurlTransfer&) = delete;
  // Ends the exchange, as failed unless `SetResult` said otherwise.
  ~CurlTransfer();

  bool Uses(const CURL* easy) const { return easy == _easy.get(); }
  bool IsAbandoned() const;
  void SetResult(CURLcode result) { _result = result; }

 private:
  static std::size_t OnBody(char* bytes, std::size_t, std::size_t count, void* self);
  void SetTarget(const HttpRequest& request);
  void SetHeaders(const HttpFields& headers);
  HttpResponse TakeResponse();

  CURLM* _multi;
  std::shared_ptr<HttpExchange> _exchange;
  std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURL, void (*)(CURL*)> _easy{curl_easy_init(), curl_easy_cleanup};
  std::string _body;
  CURLcode _result = CURLE_ABORTED_BY_CALLBACK;
};

}  // namespace engine
