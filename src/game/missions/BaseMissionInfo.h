#pragma once

#include "game/Prelude.h"
#include "game/missions/MissionTypes.h"

namespace Tessel {

// One mission that the player holds.
// TODO(missions)
class BaseMissionInfo : public Object {
 public:
  MissionType GetMissionType() const { return MissionType::None; }
  MissionState State() const { return MissionState::Received; }
};

}  // namespace Tessel
