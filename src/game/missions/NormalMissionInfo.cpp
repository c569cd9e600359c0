/*
 * Reacts to a mission's change of state by informing the module, saving and adding the follow-ups
 * whose trigger fits the new state.
 */
#include "game/missions/NormalMissionInfo.h"

#include "game/missions/MissionEx.h"
#include "game/missions/MissionHelper.h"
#include "game/missions/MissionModule.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Mission.h"

namespace Tessel {

void NormalMissionInfo::OnStateChange() {
  if (_missionModule) _missionModule->MissionStateChange(*this);
  BroadcastState();

  if (State() == MissionState::Claimed) {
    RequestFollowUps({MissionTrigger::PreMissionClaimed});
  } else if (State() == MissionState::Complete) {
    _missionModule->SetLastCompleteMissionID(MissionID());
    MissionHelper::SaveMission(UniqueID());
    // Of three follow-ups, one with PreMissionComplete comes now, one with PreMissionClaimed comes
    // with the reward, and one with Level is left to the level event.
    RequestFollowUps({MissionTrigger::PreMissionComplete, MissionTrigger::None});
    TraceComplete();
  }
}

void NormalMissionInfo::OnNewChange() {
  MissionHelper::SaveMission(UniqueID());
}

void NormalMissionInfo::RequestFollowUps(const std::vector<MissionTrigger>& triggers) const {
  for (const int id : MissionStaticData()->getNextMissionArr()) {
    const Ref<Mission> next = StaticDataFactory::findMission(id);
    // A follow-up ID without a row is skipped.
    if (next && Contains(triggers, MissionEx::TriggerOf(*next))) _missionModule->AddMission(id);
  }
}

}  // namespace Tessel
