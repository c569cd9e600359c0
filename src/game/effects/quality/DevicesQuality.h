#pragma once

namespace Tessel {

// A larger number is a lower quality.
enum class QualityLevelType { High, Medium, Low, VeryLow, Count };

// The thresholds by which hardware is rated, and the level of the last rating.
class DevicesQualityBase {
 public:
  static QualityLevelType DeviceLevel() { return mCurrentHardWareLevel; }

 protected:
  // Megabytes, and megahertz for the processor.
  static constexpr int mMemoryQuality_Levelone = 2100;
  static constexpr int mMemoryQuality_Leveltwo = 3100;
  static constexpr int mCpuQuality_Levelone = 2000;
  static constexpr int mCpuQuality_Leveltwo = 3020;
  static constexpr int mGpuQuality_Levelone = 1100;
  static constexpr int mGpuQuality_Leveltwo = 2100;

  static inline QualityLevelType mCurrentHardWareLevel = QualityLevelType::Medium;
};

// Rates the hardware by the weakest of its memory, processor and graphics.
class DevicesQuality : public DevicesQualityBase {
 public:
  enum class Platform { Desktop, Android, Other };

  struct Hardware {
    Platform platform;
    int memory;
    int frequency;
    int graphicsMemory;
  };

  static void Init();
  // A desktop always rates high, and an unknown platform medium.
  static QualityLevelType ComputeHardwarePerformance(const Hardware& hardware);

 private:
  static QualityLevelType GetMemoryQuality(const Hardware& hardware);
  static QualityLevelType GetCpuQuality(const Hardware& hardware);
  static QualityLevelType GetGpuQuality(const Hardware& hardware);
};

}  // namespace Tessel
