// Answers requests: finds the route, checks who is asking and runs the service in one database transaction.
#pragma once

#include "backend/Exchange.h"
#include "backend/Settings.h"
#include "backend/Storage.h"

namespace backend {

class Services {
 public:
  explicit Services(const Settings& settings);

  // May be called from many threads at once. A reply in the envelope also brings what the player is to be told of
  // their save, once.
  Reply Serve(const Request& request);

  Storage& GetStorage() { return _storage; }

 private:
  Reply Answer(const Request& request);
  Reply Download(const Request& request) const;
  void CheckGatewaySignature(const Request& request) const;

  Settings _settings;
  Storage _storage;
};

}  // namespace backend
