/*
 * Combines the requested level with the hardware rating and applies the result to shader detail
 * and map limits. Qlv keeps the combined level, while DevicesQuality keeps the hardware rating
 * alone.
 */
#include "game/effects/quality/QualitySetting.h"

#include <array>

#include "engine/render/Shader.h"
#include "game/framework/log/Debug.h"
#include "game/map/model/MMapConst.h"

namespace Tessel {
namespace {

using enum QualityLevelType;

constexpr int kServiceLow = 1;
constexpr int kServiceHigh = 3;

struct Allowance {
  int shaderDetail;
  int qualityLimit;
  float maxOrthographicSize;
};

// High, medium and low.
constexpr Allowance kAllowances[] = {{200, 2, 9}, {200, 2, 8}, {100, 0, 7}};

}  // namespace

std::string_view QualityLevelName(QualityLevelType level) {
  // Follows the enum's order, and must grow with it.
  static constexpr std::array<std::string_view, 5> kNames = {"High", "Medium", "Low", "VeryLow", "Count"};
  return ElementOr(kNames, static_cast<int>(level));
}

void QualitySetting::Init(int lv) {
  DevicesQuality::Init();
  const QualityLevelType hardware = DevicesQuality::DeviceLevel();
  const QualityLevelType requested = lv == kServiceLow ? Low : lv == kServiceHigh ? High : Medium;
  // The larger value is the lower quality, so a request of 3 on Medium hardware gives Medium, and
  // a request of 1 gives Low on any hardware.
  const QualityLevelType level = std::max(requested, hardware);

  Debug::Log("rlv:", QualityLevelName(requested), "-->localLV:", QualityLevelName(hardware),
             "-->nowLv:", QualityLevelName(level));
  processDeviceQulity(level);
}

void QualitySetting::processDeviceQulity(QualityLevelType level) {
  Qlv = level;
  const int index = static_cast<int>(level);
  // VeryLow has index 3, past the three rows: Qlv still changes, but the shader detail and map
  // limits keep their former values.
  if (!IsIndexOf(kAllowances, index)) return;

  const Allowance& allowance = kAllowances[index];
  Shader::SetDetailLevel(allowance.shaderDetail);
  MMapConst::QualityLimit = allowance.qualityLimit;
  MMapConst::MaxOrthographicSize = allowance.maxOrthographicSize;
}

}  // namespace Tessel
