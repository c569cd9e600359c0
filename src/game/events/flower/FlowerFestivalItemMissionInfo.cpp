/*
 * Gives a festival mission its texts and points and handles its changes of state. Points come from
 * the activity's behavior for completing this mission, and are 0 without the activity or a
 * matching behavior.
 */
#include "game/events/flower/FlowerFestivalItemMissionInfo.h"

#include "game/events/activity/ActivityInfo.h"
#include "game/events/flower/FlowerFestivalInfo.h"
#include "game/missions/MissionActionBase.h"
#include "game/missions/MissionHelper.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/rows/ActivityBehaviors.h"

namespace Tessel {
namespace {

constexpr int kPointsText = 2021;

}  // namespace

std::string FlowerFestivalItemMissionInfo::CountStr() const {
  const Ref<MissionActionBase> action = MissonAction();
  return action ? Format("{0}/{1}", action->CurCnt(), action->Cnt()) : "";
}

std::string FlowerFestivalItemMissionInfo::PointStr() {
  return Localization::Get(kPointsText);
}

int FlowerFestivalItemMissionInfo::GetPointByMissionId(int missionID) {
  const Ref<ActivityInfo> festival = FlowerFestivalInfo::FlowerActivityInfo();
  const auto behavior = festival ? festival->FindBehavior(ActivityBehavior::CompleteMission, missionID) : nullptr;
  return behavior ? behavior->getScore() : 0;
}

// The test leaves open missions open and keeps claimed ones from being broadcast again.
void FlowerFestivalItemMissionInfo::UpdateToClaimed() {
  if (State() == MissionState::Complete) SetState(MissionState::Claimed);
}

void FlowerFestivalItemMissionInfo::OnStateChange() {
  // The open panel claims it during the broadcast.
  const bool hasCompleted = State() == MissionState::Complete;
  // Saved before the broadcast: a claim made during it runs this method again and saves the
  // claimed state, which must be the last one written. That inner run finds Claimed, so the
  // completion is traced once.
  MissionHelper::SaveMission(UniqueID());
  BroadcastState();
  if (hasCompleted) TraceComplete();
}

}  // namespace Tessel
