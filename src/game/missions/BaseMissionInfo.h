#pragma once

#include "game/Prelude.h"
#include "game/missions/MissionTypes.h"

namespace Tessel {

class MissionActionBase;
class SuperItem;
// One mission that the player holds.
// TODO(missions)
class BaseMissionInfo : public Object {
 public:
  MissionType GetMissionType() const { return MissionType::None; }
  MissionState State() const { return MissionState::Received; }

  std::vector<Ref<SuperItem>> AllReward() const { return {}; }
  std::vector<Ref<MissionActionBase>> AllCondation() const { return {}; }
  bool OK() const { return false; }
  bool IsComplete() const { return false; }
  int UnlockLevel() const { return 0; }
  int GetRewardCntByID(int id) const { return 0; }
  std::vector<Ref<SuperItem>> AllCanBuyMetarials() const { return {}; }
  int CanBuyLackNeedDiamond() const { return 0; }
};

}  // namespace Tessel
