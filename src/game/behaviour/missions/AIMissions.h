#pragma once

#include <deque>

#include "game/behaviour/missions/AIBaseMission.h"
#include "game/behaviour/missions/AIMovingMission.h"
#include "game/behaviour/missions/AITeleportMission.h"

namespace Tessel {

// The pools that missions come from, one for each type. An AI gives its missions back when they end.
class AIMissions {
 public:
  // Empty, and null, for a value that is no type.
  static Ref<AIBaseMission> applyMission(AIMissionType type);
  static std::deque<Ref<AIBaseMission>>* missionTypePool(AIMissionType type);
  static void reclaimMission(const Ref<AIBaseMission>& mission);

  // Missions that are ready to be appended.
  static Ref<AIMovingMission> Walk(const GridPath& path);
  static Ref<AITeleportMission> Teleport(GridIndex from, GridIndex to);
  static Ref<AIBaseMission> Timed(AIMissionType type, int duration);
};

}  // namespace Tessel
