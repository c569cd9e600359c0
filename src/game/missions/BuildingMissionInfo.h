#pragma once

#include "game/missions/BaseMissionInfo.h"

namespace Tessel {

// The mission that closes a stage of a building.
// TODO(missions)
class BuildingMissionInfo : public BaseMissionInfo {
 public:
  bool HasCanBuy() const { return false; }
};

}  // namespace Tessel
