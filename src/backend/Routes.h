// The services by name, each with what a caller must show to reach it.
#pragma once

#include <span>
#include <string_view>

#include "backend/Exchange.h"
#include "backend/Storage.h"

namespace backend {

enum class Access {
  Direct,   // Not behind the gateway.
  Gateway,  // Signed when the gateway is active.
  Session,  // Signed likewise, with a current session id in the path.
};

struct Call {
  const Request& request;
  const Settings& settings;
  Storage& storage;
  Player player;  // Set on routes that need a session.
};

struct Route {
  std::string_view method;
  std::string_view service;
  Access access;
  Reply (*serve)(const Call&);
};

// Versions, notices, login, saves, mail and payment history.
std::span<const Route> GameRoutes();
// Guest accounts, the store's ledger, device profiles, reports and object storage.
std::span<const Route> SideRoutes();

}  // namespace backend
