#pragma once

#include <variant>

#include "game/Prelude.h"
#include "game/framework/containers/XSingleton.h"

namespace Tessel {

enum class BIUserInfoType { InstallVersion, Payment, MaxMap, LastMission, OnlineTime };

using BiValue = std::variant<std::string, int64_t, double, bool>;
using BiParams = OrderedMap<std::string, BiValue>;

// Sends analytics events.
// TODO(sdk)
class BI : public XSingleton<BI> {
 public:
  static BiParams ApplyBiDic() { return {}; }
  void TraceEvent(const std::string& eventName, BiParams paramDict = {}) {}

  void TraceDeviceInfo() {}
  void TraceUserInfo(BIUserInfoType type, BiValue param) {}
};

}  // namespace Tessel
