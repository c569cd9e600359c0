#include "game/events/flower/FlowerFestivalItemMissionInfo.h"

#include "game/missions/MissionHelper.h"

namespace Tessel {

void FlowerFestivalItemMissionInfo::OnStateChange() {
  MissionHelper::SaveMission(UniqueID());
  BroadcastState();
  if (State() == MissionState::Complete) TraceComplete();
}

}  // namespace Tessel
