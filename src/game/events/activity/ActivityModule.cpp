/*
 * Owns one ActivityInfo for each Activity row and feeds it with what happens in the game.
 * InitStaticData builds the list, ImportFromJson puts saved progress into it, and
 * OnServerDataLoaded then registers the listeners and allows the timed checks. States are checked
 * at intervals of CHECK_GAP and after a map refresh. Completed missions and gained items go to all
 * activities, and each decides for itself whether they score. Dispose takes all this back, so that
 * the module can be loaded again.
 */
#include "game/events/activity/ActivityModule.h"

#include "game/events/activity/ActivityInfo.h"
#include "game/events/flower/FlowerFestivalManager.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/hud/UIDataModule.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionModule.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Activity.h"

namespace Tessel {
namespace {

const ModuleRegistration<ActivityModule> kRegistration(GameModule::Activity);

// The list keeps the order of the sheet, so the earliest row wins when several match. The result
// is null when none does.
template <class Predicate>
Ref<ActivityInfo> FindFirst(const std::vector<Ref<ActivityInfo>>& activities, Predicate matches) {
  for (const Ref<ActivityInfo>& activity : activities) {
    if (matches(*activity)) return activity;
  }
  return nullptr;
}

}  // namespace

ActivityModule::ActivityModule() {
  _moduleId = GameModule::Activity;
  _needFrameUpdate = true;
  _active = true;
}

// Makes new objects with no progress. A reference taken before this call still points to the old
// object, which the module no longer updates.
void ActivityModule::InitStaticData() {
  _allActivityList.clear();
  for (const Ref<Activity>& row : StaticDataManager::getSheetDatas<Activity>()) {
    _allActivityList.push_back(MakeRef<ActivityInfo>(row));
  }
}

// Matches blocks to activities by id, so their order does not matter. A block whose row is gone
// from the sheet is skipped, and an activity without a block keeps its starting values.
void ActivityModule::ImportFromJson(const JsonNode* group) {
  if (!group) return;

  for (const Ref<JsonNode>& block : group->Children()) {
    if (const Ref<ActivityInfo> activity = FindActivityByID(block->GetAttributeInt("i")))
      activity->ImportFromJson(*block);
  }
}

void ActivityModule::OnServerDataLoaded() {
  // Sets the flag and tests its former value in one step; a repeated call returns here and does
  // not register the listeners twice.
  if (std::exchange(_ready, true)) return;

  RegisterDataListener(GameEvents::EVENT_MISSION_STATE_CHANGE, {this, &ActivityModule::MissionStateChange});
  RegisterDataListener(GameEvents::EVENT_UPDATE_ITEM_WITH_USEITEM, {this, &ActivityModule::UpdateItem});
  RegisterDataListener(GameEvents::EVENT_MAP_REFRESH, {this, &ActivityModule::MapRefresh});
}

// The events and methods here have to mirror those in OnServerDataLoaded. Rebuilding the list
// drops the player's progress, and the zero stamp makes the next check due at once after a reload.
void ActivityModule::Dispose() {
  DataDispatcher& events = TesselGame::GetDataDispatcher();
  events.UnregisterDataListener(GameEvents::EVENT_MISSION_STATE_CHANGE, {this, &ActivityModule::MissionStateChange});
  events.UnregisterDataListener(GameEvents::EVENT_UPDATE_ITEM_WITH_USEITEM, {this, &ActivityModule::UpdateItem});
  events.UnregisterDataListener(GameEvents::EVENT_MAP_REFRESH, {this, &ActivityModule::MapRefresh});

  _ready = false;
  _nextCheckStamp = 0;
  InitStaticData();
  FlowerFestivalManager::Instance().Info() = {};
}

// Nothing is checked before the server data is in or while a load is running. The stamp is left as
// it is, so an overdue check runs on the first frame afterwards.
void ActivityModule::DoFrameUpdate(int64_t /*currentTime*/, int /*delta*/) {
  if (_ready && !ModuleConst::Isloading && VirtualTime::CurTime >= _nextCheckStamp) CheckState();
}

void ActivityModule::CheckState() {
  // A check caused by a map refresh also puts off the timed one: at time 100000 the next is due at
  // 160000.
  _nextCheckStamp = VirtualTime::CurTime + CHECK_GAP;
  for (const Ref<ActivityInfo>& activity : _allActivityList) activity->CheckState();
}

Ref<ActivityInfo> ActivityModule::FindActivityByID(int id) const {
  return FindFirst(_allActivityList, [id](const ActivityInfo& activity) { return activity.ID() == id; });
}

Ref<ActivityInfo> ActivityModule::FindOpenActivityByType(ActivityType type) const {
  return FindFirst(_allActivityList, [type](const ActivityInfo& activity) {
    return activity.AcType() == type && activity.State() == ActivityState::Open;
  });
}

Ref<ActivityInfo> ActivityModule::GetActivityInfoByMapID(int mapID) const {
  return FindFirst(_allActivityList, [mapID](const ActivityInfo& activity) { return activity.CheckMap(mapID); });
}

void ActivityModule::ResetActivity(int id) {
  const Ref<ActivityInfo> activity = FindActivityByID(id);
  if (!activity) return;

  // Going through AddScore announces the change to listeners. The score is cleared before
  // SetState, so that the save made there has the new value.
  activity->AddScore(-activity->CurScore());
  activity->SetState(ActivityState::WaitOpen);
}

void ActivityModule::MapRefresh(int /*dataId*/, int64_t /*tag*/, IShareableData* /*data*/) {
  CheckState();
}

// The tag carries the mission's id. Changes to any state but Complete are ignored, and a completed
// mission scores whatever map the player is on.
void ActivityModule::MissionStateChange(int /*dataId*/, int64_t tag, IShareableData* /*data*/) {
  const Ref<BaseMissionInfo> mission = GameManager::GetMissionModule().FindMissionByID(static_cast<int>(tag));
  if (!mission || mission->State() != MissionState::Complete) return;

  Score(ActivityBehavior::CompleteMission, mission->MissionID(), ActivityInfo::kAnyMap);
}

// One gain scores once, however many it brings.
void ActivityModule::UpdateItem(int /*dataId*/, int64_t /*tag*/, IShareableData* /*data*/) {
  const UIDataModule& change = GameManager::GetUIDataModule();
  // Items that are spent raise the same event and are filtered out here. The current scene goes
  // along, so an activity can limit gains to its own maps.
  if (change.IsGainItem) Score(ActivityBehavior::GetItem, change.UpdateItemID, GameManager::CurSceneID());
}

void ActivityModule::Score(ActivityBehavior kind, int id, int mapID) {
  for (const Ref<ActivityInfo>& activity : _allActivityList) activity->OnBehavior(kind, id, mapID);
}

}  // namespace Tessel
