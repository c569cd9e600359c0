/*
 * Adds the gateway's identity headers and a signature to an outgoing request while the gateway is
 * active. One nonce and one timestamp are drawn for each request and go both into their own
 * headers and into the signed text, so the two places must keep the same values.
 */
#include "game/net/http/HttpCommon.h"

#include "engine/base/Clock.h"
#include "engine/base/Random.h"
#include "game/Prelude.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/framework/util/AsstUtils.h"

namespace Tessel {
namespace {

constexpr int kMaxNonceStep = 6;

// Seeded from the clock once per run, then only moved on, so that requests within the same second
// still differ.
int64_t NextNonce() {
  static Random random;
  static int64_t nonce = Clock::UnixSeconds();
  nonce += 1 + random.Next(kMaxNonceStep);
  return nonce;
}

// The pieces run together without separators: nonce 7 and time 9 give
// "X-VT-Nonce:7X-VT-Timestamp:9", then the URL and the key.
std::string Signature(const HttpRequest& request, int64_t nonce, int64_t timestamp) {
  return AsstUtils::GetMD5FromValue(Format("{0}X-VT-AppId:{1}X-VT-Nonce:{2}X-VT-Timestamp:{3}{4}{5}", request.method,
                                           StaticDataConst::GatewayAppId, nonce, timestamp, request.url,
                                           StaticDataConst::GatewayKey));
}

}  // namespace

void HttpCommon::setGatewayHeaders(HttpRequest& request) {
  if (!StaticDataConst::GatewayActive) return;

  const int64_t nonce = NextNonce();
  const int64_t timestamp = Clock::UnixSeconds();
  request.SetHeader("X-VT-AppId", StaticDataConst::GatewayAppId);
  request.SetHeader("X-VT-UserId", StaticDataConst::GatewayUserId);
  request.SetHeader("X-VT-HashKey", StaticDataConst::GatewayHaskKey);
  request.SetHeader("X-VT-ExpectNode", StaticDataConst::GatewayExpectNode);
  request.SetHeader("X-VT-Timestamp", ToText(timestamp));
  request.SetHeader("X-VT-Nonce", ToText(nonce));
  request.SetHeader("X-VT-Signature", Signature(request, nonce, timestamp));
  request.SetHeader("X-VT-Token", StaticDataConst::GatewayAccessToken);
  request.SetHeader("X-VT-KeyId", StaticDataConst::GatewayKeyId);
}

}  // namespace Tessel
