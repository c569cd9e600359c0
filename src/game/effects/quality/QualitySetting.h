#pragma once

#include <string_view>

#include "game/effects/quality/DevicesQuality.h"

namespace Tessel {

std::string_view QualityLevelName(QualityLevelType level);

// How much detail this run is given: the lower of what the device-profile service and the hardware rating allow.
class QualitySetting {
 public:
  // `lv` is the service's level: 1 low, 3 high, anything else medium.
  static void Init(int lv);
  static void processDeviceQulity(QualityLevelType level);
  static QualityLevelType DeviceLevel() { return Qlv; }

 private:
  static inline QualityLevelType Qlv = QualityLevelType::High;
};

}  // namespace Tessel
