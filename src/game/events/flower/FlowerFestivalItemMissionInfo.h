#pragma once

#include "game/missions/BaseMissionInfo.h"

namespace Tessel {

// A mission of the flower festival. It has no follow-ups, and stays listed after its claim until the festival ends.
class FlowerFestivalItemMissionInfo : public BaseMissionInfo {
 public:
  using BaseMissionInfo::BaseMissionInfo;

 private:
  void OnStateChange() override;
};

}  // namespace Tessel
