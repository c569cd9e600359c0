/*
 * Rates memory, processor and graphics separately and keeps the worst of the three as the stored
 * level. Init must run before that level reflects the real device; until then it reads Medium.
 */
#include "game/effects/quality/DevicesQuality.h"

#include <algorithm>

#include "engine/device/SystemInfo.h"
#include "game/Prelude.h"

namespace Tessel {
namespace {

using enum QualityLevelType;

#ifdef __ANDROID__
constexpr auto kPlatform = DevicesQuality::Platform::Android;
#else
// Every build without __ANDROID__ counts as desktop, so Init rates it High whatever the readings.
constexpr auto kPlatform = DevicesQuality::Platform::Desktop;
#endif

}  // namespace

void DevicesQuality::Init() {
  mCurrentHardWareLevel =
      ComputeHardwarePerformance({kPlatform, SystemInfo::MemoryMegabytes(), SystemInfo::ProcessorMegahertz(),
                                  SystemInfo::GraphicsMemoryMegabytes()});
}

QualityLevelType DevicesQuality::ComputeHardwarePerformance(const Hardware& hardware) {
  if (hardware.platform == Platform::Desktop) return High;
  if (hardware.platform == Platform::Other) return Medium;
  // The largest enum value is the lowest quality: memory 4000, processor 2500 and graphics 1000
  // give High, Medium and Low, hence Low.
  return std::max({GetMemoryQuality(hardware), GetCpuQuality(hardware), GetGpuQuality(hardware)});
}

QualityLevelType DevicesQuality::GetMemoryQuality(const Hardware& hardware) {
  // Exactly 2100 is still Low, whereas the processor and graphics limits below put their first
  // threshold in Medium.
  if (hardware.memory <= mMemoryQuality_Levelone) return Low;
  return hardware.memory <= mMemoryQuality_Leveltwo ? Medium : High;
}

QualityLevelType DevicesQuality::GetCpuQuality(const Hardware& hardware) {
  if (hardware.memory <= mMemoryQuality_Levelone || hardware.frequency < mCpuQuality_Levelone) return Low;
  return hardware.frequency <= mCpuQuality_Leveltwo ? Medium : High;
}

QualityLevelType DevicesQuality::GetGpuQuality(const Hardware& hardware) {
  if (hardware.graphicsMemory < mGpuQuality_Levelone) return Low;
  return hardware.graphicsMemory <= mGpuQuality_Leveltwo ? Medium : High;
}

}  // namespace Tessel
