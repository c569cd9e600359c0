#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

namespace Tessel {

// Asks the device-profile service how capable this device is, and remembers the answer for later starts.
class DeviceAPIClient : public Component {
 public:
  using DeviceQueryCallback = Callback<void(bool success, int level, int adjustLeft, int adjustRight)>;

  // Calls back exactly once: inside this call when the answer is remembered, and with level 2 on a failure.
  void StartQueryDevice(const std::string& project, DeviceQueryCallback callback);
  static void ClearDeviceCache(const std::string& project);

  static bool IsSupportASTC();
  // The hardware as a JSON object, with one more member at its end.
  static std::string DescribeDevice(const std::string& lastKey, const std::string& lastValue);

 private:
  Task<> PostDevice(std::string url);
  bool StoreReply(const std::string& reply) const;
  void ReportStored() const;

  DeviceQueryCallback _queryCallback;
  int RetryCount = 0;  // Retries made so far in this query.
  std::string projectCode;
};

}  // namespace Tessel
