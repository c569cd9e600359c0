/*
 * Lends out missions and takes them back, so that an ended mission object can serve again.
 * applyMission takes the oldest one from the pool of its type or makes a new one, and Walk,
 * Teleport and Timed then fill in the task. All AIs share these pools. A mission must be returned
 * only once for each loan, or two creatures could end up with the same object.
 */
#include "game/behaviour/missions/AIMissions.h"

#include <array>

namespace Tessel {

namespace {

Ref<AIBaseMission> MakeMission(AIMissionType type) {
  switch (type) {
    case AIMissionType::Moving: return MakeRef<AIMovingMission>();
    case AIMissionType::Teleport: return MakeRef<AITeleportMission>();
    case AIMissionType::FreeMoving: return MakeRef<AIFreeMovingMission>();
    case AIMissionType::Cruise: return MakeRef<AICruiseMission>();
    case AIMissionType::Idle: return MakeRef<AIIdleMission>();
    case AIMissionType::Talking: return MakeRef<AITalkingMission>();
    case AIMissionType::Eating: return MakeRef<AIEatingMission>();
    case AIMissionType::Digging: return MakeRef<AIDiggingMission>();
    case AIMissionType::Cuting: return MakeRef<AICutingMission>();
    default: return nullptr;
  }
}

}  // namespace

std::deque<Ref<AIBaseMission>>* AIMissions::missionTypePool(AIMissionType type) {
  // Indexed by the enum value, so Count must stay last. The slot of None exists but is not handed
  // out.
  static std::array<std::deque<Ref<AIBaseMission>>, static_cast<size_t>(AIMissionType::Count)> pools;
  return type > AIMissionType::None && type < AIMissionType::Count ? &pools[static_cast<size_t>(type)] : nullptr;
}

Ref<AIBaseMission> AIMissions::applyMission(AIMissionType type) {
  auto* pool = missionTypePool(type);
  if (!pool) return nullptr;
  if (pool->empty()) return MakeMission(type);

  Ref<AIBaseMission> mission = pool->front();
  pool->pop_front();
  // Resetting on the way out leaves a returned mission's data readable until its next loan.
  mission->reset();
  return mission;
}

void AIMissions::reclaimMission(const Ref<AIBaseMission>& mission) {
  auto* pool = mission ? missionTypePool(mission->MissionType()) : nullptr;
  if (!pool) return;

  // Whoever noted Generation() earlier can now tell that the mission was given back, even if it is
  // already in use again.
  mission->dispose();
  pool->push_back(mission);
}

Ref<AIMovingMission> AIMissions::Walk(const GridPath& path) {
  auto walk = applyMission(AIMissionType::Moving).As<AIMovingMission>();
  walk->setPath(path);
  return walk;
}

Ref<AITeleportMission> AIMissions::Teleport(GridIndex from, GridIndex to) {
  auto teleport = applyMission(AIMissionType::Teleport).As<AITeleportMission>();
  teleport->setPath(from.Row, from.Col, to.Row, to.Col);
  return teleport;
}

Ref<AIBaseMission> AIMissions::Timed(AIMissionType type, int duration) {
  // The type must have a pool, since the result is used unchecked. reset() leaves MissionDuration
  // alone, so it is set on each loan.
  Ref<AIBaseMission> mission = applyMission(type);
  mission->MissionDuration = duration;
  return mission;
}

}  // namespace Tessel
