/*
 * Resolves a host name to an address and puts an address into the form that a URL needs.
 */
#include "game/net/http/NetUtils.h"

#include "engine/http/Http.h"

namespace Tessel {
namespace {

constexpr size_t kShortestHostName = 6;

}  // namespace

Task<std::string> NetUtils::tryGetHostIP(std::string wwwhost) {
  if (wwwhost.size() < kShortestHostName) co_return "";

  const std::vector<std::string> addresses = co_await Http::LookUpHost(std::move(wwwhost));
  co_return ElementOr(addresses, 0);
}

// A colon tells IPv6 from IPv4, so the address must come without a port, or it would be bracketed
// too.
std::string NetUtils::UrlHost(const std::string& address) {
  return address.find(':') == std::string::npos ? address : "[" + address + "]";
}

}  // namespace Tessel
