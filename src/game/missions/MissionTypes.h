#pragma once

namespace Tessel {

enum class MissionType { None = 0, Building = 1, Normal = 2, Activity = 3, FlowerFestival = 4 };

// A mission starts as Received, is Complete when its conditions are met, and Claimed once its reward is taken.
enum class MissionState { Complete = 1, Received = 2, Claimed = 3 };

}  // namespace Tessel
