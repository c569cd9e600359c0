/*
 * Decides which missions reach the player and when. At start-up the module registers its listeners
 * and sorts the waiting rows by trigger; after that a new level, an unlocked map point, an opened
 * function or a changed activity arrives as an event and leads to AddMission or to a MissionHelper
 * transaction. Once the save is loaded, a catch-up pass looks at the activities and at follow-ups
 * of finished missions. The listeners share the waiting table with InitNeedTriggerMission, so it
 * must be built before the first level or map point event counts.
 */
#include "game/events/activity/ActivityInfo.h"
#include "game/events/activity/ActivityModule.h"
#include "game/events/flower/FlowerFestivalManager.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionEx.h"
#include "game/missions/MissionHelper.h"
#include "game/missions/MissionModule.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Activity.h"
#include "game/staticdata/rows/Mission.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// EVENT_UNLOCK_MAP_POINT is left out because UnlockMapPoint passes it on to CheckMission itself;
// listed here too, it would be offered twice.
constexpr int kProgressEvents[] = {
    GameEvents::EVENT_UPDATE_ITEM,
    GameEvents::EVENT_BUY_FROM_MARKET,
    GameEvents::EVENT_REPAIRE_BUILDING,
    GameEvents::EVENT_MAP_CLEAR_RESOURCE,
    GameEvents::EVENT_MAP_OPEN_BOX,
    GameEvents::EVENT_MACHINE_ADD_RECIPE,
    GameEvents::EVENT_START_PLANT,
    GameEvents::EVENT_ORDER_COMPLETE,
    GameEvents::EVENT_UPDATE_ITEM_WITH_USEITEM,
    GameEvents::EVENT_GET_SHOUCANG_REWARD,
    GameEvents::EVENT_CLICK_MISSION_PAOPAO,
    GameEvents::EVENT_HUNTING_OVER,
};

// Which of a festival's maps has its missions.
constexpr int kFestivalMapIndex = 1;

MissionType TypeOf(const Mission& row) {
  return static_cast<MissionType>(row.getMissionType());
}

}  // namespace

void MissionModule::InitBroadcast() {
  RegisterDataListener(GameEvents::EVENT_FUNCTION_OPEN, {this, &MissionModule::FuncOpen});
  RegisterDataListener(GameEvents::EVENT_UPDATE_LEVEL, {this, &MissionModule::OnLevelChange});
  RegisterDataListener(GameEvents::EVENT_UNLOCK_MAP_POINT, {this, &MissionModule::UnlockMapPoint});
  for (const int event : kProgressEvents) RegisterDataListener(event, {this, &MissionModule::CheckMission});
  RegisterDataListener(GameEvents::EVENT_ACTIVITY_STATE_CHANGE, {this, &MissionModule::ActivityStateChange});
  InitNeedTriggerMission();
}

// Must follow the import of the save, since CheckNextMission starts from the finished missions.
void MissionModule::AfterServerDataLoaded() {
  CheckActivityMission();
  CheckNextMission();
}

// Nothing is held or finished at this point; AddMission refuses later what has become so.
void MissionModule::InitNeedTriggerMission() {
  // A repeated call starts afresh instead of listing each row twice.
  _waitTriggerMissionDic.clear();
  for (const Ref<Mission>& row : StaticDataManager::getSheetDatas<Mission>()) {
    if (TypeOf(*row) != MissionType::Normal && TypeOf(*row) != MissionType::Activity) continue;
    _waitTriggerMissionDic[MissionEx::TriggerOf(*row)].push_back(row);
  }
}

void MissionModule::FuncOpen(int, int64_t tag, IShareableData*) {
  if (static_cast<FunctionType>(tag) == FunctionType::Mission) InitMission();
}

void MissionModule::InitMission() {
  // The flag is set before the first mission is added, so a second opening event, or a call made
  // while the loop runs, returns here.
  if (std::exchange(_hasInit, true)) return;

  for (const int id : MissionEx::InitMissionList()) AddMission(id, /*force=*/true, /*init=*/true);
}

void MissionModule::OnLevelChange(int, int64_t tag, IShareableData*) {
  RequestWaitingMissions(MissionTrigger::Level, tag);
}

void MissionModule::UnlockMapPoint(int dataId, int64_t tag, IShareableData*) {
  // The missions that this point brings are added first, so CheckMission can offer them the same
  // event.
  RequestWaitingMissions(MissionTrigger::MapPoint, tag);
  CheckMission(dataId);
}

void MissionModule::RequestWaitingMissions(MissionTrigger trigger, int64_t value) {
  // Walks a copy, because the live list loses a row at each match.
  const std::vector<Ref<Mission>> waiting = _waitTriggerMissionDic[trigger];
  for (auto row = waiting.rbegin(); row != waiting.rend(); ++row) {
    // The value must match exactly: an event for level 5 gives the rows that ask for 5 and leaves
    // those for 4 or 6 waiting.
    if ((*row)->getTrigger(1) != value) continue;

    AddMission((*row)->getId());
    // The row goes even if AddMission refused it, since a refused mission is already held or
    // finished.
    RemoveFirst(_waitTriggerMissionDic[trigger], *row);
  }
}

// Recovers follow-ups that were missed, whatever their trigger.
void MissionModule::CheckNextMission() {
  for (const int finished : _completeMissionDic) {
    const Ref<Mission> row = StaticDataFactory::findMission(finished);
    if (!row) continue;

    for (const int next : row->getNextMissionArr()) {
      // If a finished mission leads to 11 and 12 and 11 is held, only 12 is added.
      if (!IsMissionOver(next) && !CheckMissionIsRuning(next)) AddMission(next);
    }
  }
}

// Keeps the main line going when the player holds none of its missions.
void MissionModule::CheckMissionListIsEmpty() {
  if (!GameManager::GetFunctionOpen(FunctionType::Mission)) return;
  if (FindHeld([](const auto& mission) { return MissionEx::IsMainMission(mission.MissionID()); })) return;

  bool hasReceiveMission = false;
  // Shared by all starting points, so a mission that several chains reach is tried once and a loop
  // among follow-ups ends.
  OrderedSet<int> visited;
  for (const int id : MissionEx::MainMissionList()) {
    if (!hasReceiveMission) TryReciveMission(id, hasReceiveMission, visited);
  }
}

void MissionModule::TryReciveMission(int missionID, bool& hasReceiveMission, OrderedSet<int>& visited) {
  const Ref<Mission> row = StaticDataFactory::findMission(missionID);
  if (!row || !visited.insert(missionID).second) return;

  const Ref<PassData> pass = GameManager::GetSceneModule().FindPassById(row->getScene());
  // A mission is behind the player when it is finished or its scene is past Exploring; the search
  // then moves on to its follow-ups. A scene without pass data does not count as passed.
  if (IsMissionOver(missionID) || (pass && pass->State() > SceneState::Exploring)) {
    // Stops the descent but not the siblings. If 20 is finished and its follow-ups 21 and 22 are
    // open, both are added; if 22 is finished as well, its own follow-ups are not searched once 21
    // has been added.
    if (hasReceiveMission) return;
    for (const int next : row->getNextMissionArr()) TryReciveMission(next, hasReceiveMission, visited);
    return;
  }
  // At level 7 a mission for level 8 is passed over without setting the flag, so the search goes
  // on elsewhere.
  if (MissionEx::TriggerOf(*row) == MissionTrigger::Level && GameManager::Level() < row->getTrigger(1)) return;

  AddMission(missionID);
  hasReceiveMission = true;
}

void MissionModule::ActivityStateChange(int, int64_t tag, IShareableData*) {
  CheckActivity(static_cast<int>(tag));
}

void MissionModule::CheckActivityMission() {
  const ActivityModule& activities = GameManager::GetActivityModule();
  for (int i = 0; i < activities.ActivityCnt(); ++i) {
    if (const Ref<ActivityInfo> activity = activities.FindActivityByIndex(i)) CheckActivity(activity->ID());
  }
}

void MissionModule::CheckActivity(int activityID) {
  const Ref<ActivityInfo> activity = GameManager::GetActivityModule().FindActivityByID(activityID);
  if (!activity) return;

  if (activityID == FlowerFestivalManager::ActivityId()) {
    CheckFlowerFestivalStateChange(*activity);
  } else {
    CheckOtherActivityChange(*activity);
  }
}

void MissionModule::CheckFlowerFestivalStateChange(const ActivityInfo& festival) {
  if (festival.AcType() != ActivityType::Flower) return;

  const int sceneID = festival.ActivityData()->getMapIDs(kFestivalMapIndex);
  if (festival.State() == ActivityState::Close) return WithdrawMissions(MissionType::FlowerFestival, sceneID);
  if (festival.State() != ActivityState::Open) return;
  // One held mission of this festival scene is enough to skip the whole batch, so repeated looks
  // at an open festival do not add it again.
  if (CheckHasMissionByTypeAndSceneID(MissionType::FlowerFestival, sceneID, /*containChild=*/false)) return;

  std::vector<int> ids;
  for (const Ref<Mission>& row : StaticDataManager::getSheetDatas<Mission>()) {
    if (TypeOf(*row) == MissionType::FlowerFestival && row->getScene() == sceneID) ids.push_back(row->getId());
  }
  if (!ids.empty()) MissionHelper::AddMissionByList(ids);
}

// Its missions arrive with its scene, so an opening adds nothing.
void MissionModule::CheckOtherActivityChange(const ActivityInfo& activity) {
  if (activity.AcType() == ActivityType::Mission && activity.State() == ActivityState::Close) {
    WithdrawMissions(MissionType::Activity, activity.GetMainMapID());
  }
}

void MissionModule::WithdrawMissions(MissionType type, int sceneID) {
  // The list is returned by value, so the removal does not disturb what it is working through.
  const Missions missions = GetMissionListByTypeAndSceneID(type, sceneID);
  if (!missions.empty()) MissionHelper::RemoveMissionByList(missions, "activityClose");
}

}  // namespace Tessel
