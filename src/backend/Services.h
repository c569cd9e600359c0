// Answers requests: finds the route, checks who is asking and runs the service in one database transaction.
#pragma once

#include "backend/Exchange.h"
#include "backend/Settings.h"
#include "backend/Storage.h"

namespace backend {

class Services {
 public:
  explicit Services(const Settings& settings) : _settings(settings), _storage(settings) {}

  // May be called from many threads at once.
  Reply Serve(const Request& request);

  Storage& GetStorage() { return _storage; }

 private:
  Reply Download(const Request& request) const;
  void CheckGatewaySignature(const Request& request) const;

  Settings _settings;
  Storage _storage;
};

}  // namespace backend
