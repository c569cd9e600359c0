// A request and its response as plain values.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes all but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);

struct HttpRequest {
  static HttpRequest Get(std::string url);
  static HttpRequest Post(std::string url, std::string body, std::string contentType);
  static HttpRequest Put(std::string url, std::string body);
  static HttpRequest PostForm(std::string url, const HttpFields& fields);
  // A multipart form with one file.
  static HttpRequest PostFile(std::string url, std::string_view field, std::string_view fileName,
                              std::string_view bytes);

  // Replaces a header of that name, in any letter case.
  void SetHeader(std::string name, std::string value);

  std::string method = "GET";
  // http, https, or "file://" followed by a path as it stands. A missing file answers 404.
  std::string url;
  HttpFields headers;
  std::string body;
  float timeoutSeconds = 0;  // For the whole exchange; 0 waits for ever.
};

struct HttpResponse {
  bool IsSuccess() const { return error.empty(); }
  bool IsNetworkError() const { return status == 0; }
  bool IsHttpError() const { return status >= 400; }
  // Empty when absent. The name's letter case does not matter.
  std::string Header(std::string_view name) const;

  int status = 0;     // 0 when no whole response arrived.
  std::string error;  // Says what went wrong; for an HTTP error it holds the status number. Never holds the URL.
  HttpFields headers;
  std::string body;
};

}  // namespace engine
