/*
 * Builds requests for the common kinds of body and looks up headers without regard to letter case.
 * The builders all return plain values that the caller may still change before sending; `Put`,
 * `PostForm` and `PostFile` start from `Post` and differ in body and content type.
 */
#include "engine/http/HttpMessage.h"

#include <fmt/core.h>

#include "engine/base/Digest.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

constexpr std::size_t kBoundaryBytes = 16;

bool IsUnreserved(char character) {
  return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
         (character >= '0' && character <= '9') || std::string_view("-._~").find(character) != std::string_view::npos;
}

}  // namespace

std::string UrlEncode(std::string_view text) {
  std::string encoded;
  for (const char character : text) {
    // Works byte by byte, so a space becomes "%20" and a two-byte UTF-8 letter such as é becomes
    // "%C3%A9". The cast keeps bytes above 127 from being formatted as negative numbers.
    encoded += IsUnreserved(character) ? std::string(1, character)
                                       : fmt::format("%{:02X}", static_cast<unsigned char>(character));
  }
  return encoded;
}

HttpRequest HttpRequest::Get(std::string url) {
  return {.url = std::move(url)};
}

HttpRequest HttpRequest::Post(std::string url, std::string body, std::string contentType) {
  return {.method = "POST",
          .url = std::move(url),
          .headers = {{"Content-Type", std::move(contentType)}},
          .body = std::move(body)};
}

HttpRequest HttpRequest::Put(std::string url, std::string body) {
  HttpRequest request = Post(std::move(url), std::move(body), "application/octet-stream");
  request.method = "PUT";
  return request;
}

HttpRequest HttpRequest::PostForm(std::string url, const HttpFields& fields) {
  std::vector<std::string> pairs;
  // Fields keep their order, and repeated names are all sent.
  for (const auto& [name, value] : fields) pairs.push_back(UrlEncode(name) + "=" + UrlEncode(value));
  return Post(std::move(url), Join(pairs, "&"), "application/x-www-form-urlencoded");
}

HttpRequest HttpRequest::PostFile(std::string url, std::string_view field, std::string_view fileName,
                                  std::string_view bytes) {
  // The boundary must not occur within the file, which 16 random bytes make practically certain.
  const std::string boundary = ToHex(SecureRandomBytes(kBoundaryBytes));
  // Encoding both names keeps a quote or line break in them from ending the header early: "my
  // file.png" is sent as "my%20file.png".
  std::string body =
      fmt::format("--{0}\r\nContent-Disposition: form-data; name=\"{1}\"; filename=\"{2}\"\r\n\r\n{3}\r\n--{0}--\r\n",
                  boundary, UrlEncode(field), UrlEncode(fileName), bytes);
  return Post(std::move(url), std::move(body), "multipart/form-data; boundary=" + boundary);
}

void HttpRequest::SetHeader(std::string name, std::string value) {
  // Removes every header of that name before adding one at the end. This must come first, since
  // the next line moves `name` away.
  std::erase_if(headers, [&](const auto& header) { return ToLower(header.first) == ToLower(name); });
  headers.emplace_back(std::move(name), std::move(value));
}

std::string HttpResponse::Header(std::string_view name) const {
  for (const auto& [headerName, value] : headers) {
    // When a name occurs more than once, the first value is returned.
    if (ToLower(headerName) == ToLower(name)) return value;
  }
  return "";
}

}  // namespace engine
