/*
 * Uploads bytes in one signed request, suspends the caller until the transport is done, and
 * reduces the outcome to a bool, with the reason for a failure going to the log.
 */
#include "game/net/http/HttpMultiPart.h"

#include "engine/http/Http.h"
#include "game/framework/log/Debug.h"
#include "game/net/http/HttpCommon.h"

namespace Tessel {
namespace {

constexpr float kUploadSeconds = 30;

bool IsSuccessStatus(int status) {
  return status >= 200 && status <= 299;
}

}  // namespace

Task<bool> HttpMultiPart::PostMultipartAsync(std::string serviceurl, std::string datakey, std::string postdata) {
  HttpRequest request = HttpRequest::PostFile(std::move(serviceurl), "data", datakey, postdata);
  HttpCommon::setGatewayHeaders(request);
  request.timeoutSeconds = kUploadSeconds;

  const engine::HttpResponse response = co_await Http::Send(std::move(request));
  if (IsSuccessStatus(response.status)) co_return true;

  // A network error has a text of its own; an answer outside 200 to 299, such as 404, is logged by
  // its status.
  Debug::Log(response.IsNetworkError() ? "post multipart exception," + response.error
                                       : "post multipart fail:" + ToText(response.status));
  co_return false;
}

}  // namespace Tessel
