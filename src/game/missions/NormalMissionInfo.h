#pragma once

#include "game/missions/BaseMissionInfo.h"

namespace Tessel {

// A mission of the main line or of an activity. It brings its follow-ups.
class NormalMissionInfo : public BaseMissionInfo {
 public:
  using BaseMissionInfo::BaseMissionInfo;

 private:
  void OnStateChange() override;
  void OnNewChange() override;

  void RequestFollowUps(const std::vector<MissionTrigger>& triggers) const;
};

}  // namespace Tessel
