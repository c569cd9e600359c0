#pragma once

#include "engine/http/HttpMessage.h"

namespace Tessel {

// Signs requests for the gateway in front of the servers.
class HttpCommon {
 public:
  // The method and the URL must be final. Does nothing unless the gateway is active.
  static void setGatewayHeaders(engine::HttpRequest& request);
};

}  // namespace Tessel
