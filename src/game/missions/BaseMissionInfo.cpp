/*
 * Keeps one mission from its static row to the claimed reward: its conditions, its rewards, its
 * state and its saved record. Game events reach the conditions through CheckMission, and once all
 * of them are met CompleteIfDone moves the mission from Received to Complete. A successful claim
 * then moves it to Claimed. Changes made through SetState call OnStateChange, while ImportData
 * writes the fields directly so that loading a save does not look like progress. The export
 * methods and ImportData share one set of JSON keys and have to change together.
 */
#include "game/missions/BaseMissionInfo.h"

#include <algorithm>

#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/inventory/items/SuperItem.h"
#include "game/missions/MissionActionBase.h"
#include "game/missions/MissionEx.h"
#include "game/missions/MissionHelper.h"
#include "game/missions/MissionModule.h"
#include "game/missions/actions/MissionActionFactory.h"
#include "game/resources/icons/IconEx.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Mission.h"
#include "game/staticdata/rows/Npc.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// Sets how many condition counts a record holds. The loops over it stop at the shorter of this
// list and the conditions, so a mission with two conditions uses c1 and c2.
constexpr const char* kCountKeys[] = {"c1", "c2", "c3"};

// Gives null when nothing matches. The predicate receives a dereferenced action, which relies on
// the constructor keeping null actions out of the list.
template <class Predicate>
Ref<MissionActionBase> FirstOf(const BaseMissionInfo::Actions& actions, Predicate matches) {
  const auto found = std::ranges::find_if(actions, [&](const auto& action) { return matches(*action); });
  return found != actions.end() ? *found : nullptr;
}

// Writes the fields that both kinds of record share and leaves the object open. The caller adds
// its own fields and must call EndObject.
Ref<JsonExporter> BeginRecord(int uniqueID, int missionID, MissionState state, bool isNew, int64_t stamp) {
  Ref<JsonExporter> json = JsonExporter::NewExporter();
  json->BeginObject();
  json->ExportPrty("u", uniqueID);
  json->ExportPrty("i", missionID);
  json->ExportPrty("s", static_cast<int>(state));
  json->ExportPrty("n", isNew);
  json->ExportPrty("r", stamp);
  return json;
}

}  // namespace

// The id is read from missionData before the pointer is moved away. Members are initialized in the
// order of their declaration, so _missionID has to be declared ahead of _missionData.
BaseMissionInfo::BaseMissionInfo(Ref<Mission> missionData, int uid)
    : _uniqueID(uid), _missionID(missionData->getId()), _missionData(std::move(missionData)) {
  const Mission& row = *_missionData;
  for (const int conditionId : row.getMissionCondation()) {
    const Ref<MissionActionBase> action = MissionActionFactory::CreateMissionCondation(conditionId);
    // Unusable conditions are dropped, so positions in _allCondation, and with them the keys c1 to
    // c3, follow the conditions kept and not the ids in the row.
    if (!action || !action->Valid()) continue;

    action->Init(uid, _missionID);
    _allCondation.push_back(action);
  }

  for (const std::vector<int>& reward : {row.getReward1(), row.getReward2(), row.getReward3(), row.getReward4()}) {
    // A reward needs at least two numbers. A shorter list is an unused slot and adds nothing.
    if (reward.size() >= 2) _allReward.push_back(MakeRef<SuperItem>(reward));
  }
}

void BaseMissionInfo::Init(MissionModule& missionModule) {
  _missionModule = &missionModule;
  _isNew = true;
  OnInit();
}

void BaseMissionInfo::FirstReceived() {
  OnFirstReceived();
  for (const auto& action : _allCondation) action->FirstReceived();
}

void BaseMissionInfo::MapLoadingOver() {
  CheckAreadyComplete();
  for (const auto& action : _allCondation) action->MapLoadingOver();
}

void BaseMissionInfo::CheckMission(int boardcastID) {
  // The test has an effect: it passes the event to each condition still open. The search ends at
  // the first one that this completes, so at most one condition event goes out per call.
  const auto isCompletedNow = [&](MissionActionBase& action) {
    return !action.IsComplete() && action.CheckMission(boardcastID);
  };
  if (FirstOf(_allCondation, isCompletedNow)) {
    TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MISSION_CONDATION_STATE_CHANGE, _missionID);
  }
  // Runs even if no condition was completed by this event, and comes after the condition's
  // broadcast, so listeners hear of the condition before the mission.
  CompleteIfDone();
}

void BaseMissionInfo::CheckAreadyComplete() {
  if (ModuleConst::Isloading) return;

  // A record without a state is from an old save, and ends with its scene.
  const Ref<PassData> pass = GameManager::GetSceneModule().FindPassById(SceneID());
  if (_state < MissionState::Complete && pass && pass->State() > SceneState::Exploring) {
    // Missions of activity and time-limited scenes do not end with their scene. They are left
    // exactly as they are, and their conditions are not checked here either.
    if (pass->GetSceneType() == SceneType::ActivityScene || pass->GetSceneType() == SceneType::TimeLimitScene) return;

    // Assigned directly and then saved, so OnStateChange does not run for a mission that is closed
    // only because its scene is over.
    _state = MissionState::Complete;
    return MissionHelper::SaveMission(_uniqueID);
  }

  // The conditions first look at what the player has already achieved, and only then can the
  // mission be judged.
  for (const auto& action : _allCondation) action->CheckAreadyComplete();
  CompleteIfDone();
}

void BaseMissionInfo::CompleteIfDone() {
  // Only a Received mission can become Complete here, so one already claimed does not fall back
  // when its conditions still hold.
  if (_state == MissionState::Received && IsComplete()) SetState(MissionState::Complete);
}

MissionType BaseMissionInfo::GetMissionType() const {
  return static_cast<MissionType>(_missionData->getMissionType());
}

int BaseMissionInfo::SceneID() const {
  return _missionData->getScene();
}

int BaseMissionInfo::ActionSceneID() const {
  return _allCondation.empty() ? 0 : _allCondation.front()->SceneId();
}

std::string BaseMissionInfo::Name() const {
  return Localization::Get(_missionData->getMissionName());
}

std::string BaseMissionInfo::NpcPic() const {
  const Ref<Npc> npc = StaticDataFactory::findNpc(_missionData->getMissionNpc());
  return npc ? IconEx::GetIconPathByIconId(npc->getSmallPic()) : "";
}

int BaseMissionInfo::UnlockLevel() const {
  // Only a level trigger has a level as its parameter. Any other trigger gives 0, which leaves the
  // mission without a level requirement.
  return MissionEx::TriggerOf(*_missionData) == MissionTrigger::Level ? _missionData->getTrigger(1) : 0;
}

void BaseMissionInfo::SetState(MissionState state) {
  // Setting the same state again does nothing, so OnStateChange runs once per real change.
  if (std::exchange(_state, state) != state) OnStateChange();
}

void BaseMissionInfo::SetIsNew(bool isNew) {
  if (std::exchange(_isNew, isNew) == isNew) return;

  OnNewChange();
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MISSION_NEW_STATE_CHANGE);
}

void BaseMissionInfo::BroadcastState() {
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_MISSION_STATE_CHANGE, _missionID, this);
}

void BaseMissionInfo::TraceComplete() const {
  BI::Instance().TraceEvent(BIEvent::kMissioncomplete, {{BIKey::kAssId, _missionID}});
}

// The result arrives inside ClaimMission, so the flag stays set and refuses a second claim.
void BaseMissionInfo::TryComplete(const std::string& source) {
  if (_isSubmiting) return;

  MissionHelper::ClaimMission(this, source);
  _isSubmiting = true;
}

void BaseMissionInfo::AfterClaimMission(bool success, const std::string& /*source*/) {
  _isSubmiting = false;
  // After a failed claim the state remains what it was.
  if (success) SetState(MissionState::Claimed);
}

bool BaseMissionInfo::GetRemoveAfterClaimedById(int missionID) {
  const Ref<Mission> row = StaticDataFactory::findMission(missionID);
  // A mission whose row no longer exists counts as one to remove.
  return !row || GetRemoveAfterClaimed(static_cast<MissionType>(row->getMissionType()));
}

Ref<MissionActionBase> BaseMissionInfo::FindCondation(int dataID) const {
  return FirstOf(_allCondation, [&](const MissionActionBase& action) { return action.DataID() == dataID; });
}

Ref<MissionActionBase> BaseMissionInfo::FindAction(MissionActionType actionType) const {
  return FirstOf(_allCondation, [&](const MissionActionBase& action) { return action.ActionType() == actionType; });
}

Ref<MissionActionBase> BaseMissionInfo::FindByActionAndPara(MissionActionType actionType, int dataID) const {
  return FirstOf(_allCondation, [&](const MissionActionBase& action) {
    return action.ActionType() == actionType && action.DataID() == dataID;
  });
}

bool BaseMissionInfo::IsComplete() const {
  // Also true for a mission without conditions, which therefore completes at the first check.
  return std::ranges::all_of(_allCondation, [](const auto& action) { return action->IsComplete(); });
}

int BaseMissionInfo::GetRewardCntByID(int id) const {
  int total = 0;
  for (const auto& reward : _allReward) {
    // The type is compared as well as the id, because an item reward may carry the same number.
    // Two money rewards of 20 and 30 with this id give 50.
    if (reward->RewardType() == MissionRewardType::Money && reward->ID() == id) total += reward->Cnt();
  }
  return total;
}

BaseMissionInfo::Items BaseMissionInfo::AllMetarials() const {
  Items materials;
  for (const auto& action : _allCondation) {
    if (action->Material()) materials.push_back(action->Material());
  }
  return materials;
}

BaseMissionInfo::Items BaseMissionInfo::AllCanBuyMetarials() const {
  Items materials;
  for (const auto& action : _allCondation) {
    if (action->Material() && action->CanBuy()) materials.push_back(action->Material());
  }
  return materials;
}

int BaseMissionInfo::CanBuyLackNeedDiamond() const {
  int total = 0;
  // Adds up all conditions, without the CanBuy filter of AllCanBuyMetarials. For price and
  // materials to agree, a condition that cannot be bought has to answer 0.
  for (const auto& action : _allCondation) total += action->CanBuyLackNeedDiamond();
  return total;
}

int BaseMissionInfo::SorTag1() const {
  // Completion is tested first and wins over the scene: 1 for a complete mission, 2 for one whose
  // first condition belongs to the current scene, 3 for the rest.
  if (_state == MissionState::Complete) return 1;
  return ActionSceneID() == GameManager::CurSceneID() ? 2 : 3;
}

int BaseMissionInfo::SorTag2() const {
  if (_isNew) return 1;
  // Starts at 2 so that it cannot meet the 1 of a new mission. With two of three conditions met
  // the result is 4.
  return 2 + std::ranges::count_if(_allCondation, [](const auto& action) { return action->IsComplete(); });
}

std::string BaseMissionInfo::ExportData(MissionState forceState, bool forceInvalid) const {
  // The record carries the state passed in, not _state, so the caller decides which state is
  // saved.
  const Ref<JsonExporter> json = BeginRecord(_uniqueID, _missionID, forceState, _isNew, _recievedStamp);
  if (forceInvalid) {
    json->ExportPrty("vd", 1);
  } else {
    json->ExportPrty("vd", _invalid);
  }
  for (int i = 0; i < std::min(ConditionCnt(), Count(kCountKeys)); ++i) {
    json->ExportPrty(kCountKeys[i], _allCondation[i]->CurCnt());
  }
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

std::string BaseMissionInfo::ExportEmptyMission(int uniqueID, int missionID, MissionState state) {
  // An unknown mission yields an empty JSON object in place of a record.
  if (!StaticDataFactory::findMission(missionID)) return "{}";

  const Ref<JsonExporter> json = BeginRecord(uniqueID, missionID, state, /*isNew=*/true, GameManager::ServerTime());
  // All three counts are written as zero, however many conditions the mission has. ImportData
  // reads only as many as it needs.
  for (const char* key : kCountKeys) json->ExportPrty(key, 0);
  json->ExportPrty("vd", 0);
  json->EndObject();
  return JsonExporter::PickUpAndReclaim(json);
}

void BaseMissionInfo::ImportData(const JsonNode& missionNode) {
  _state = static_cast<MissionState>(missionNode.GetAttributeInt("s"));
  _isNew = missionNode.GetAttributeBool("n");
  _invalid = IsInvalidRecord(missionNode);
  for (int i = 0; i < std::min(ConditionCnt(), Count(kCountKeys)); ++i) {
    // The counts have to be restored before the completion test below, which asks the conditions.
    _allCondation[i]->SetCurCnt(missionNode.GetAttributeInt(kCountKeys[i]));
  }
  // A record saved as Received whose counts already meet every condition is raised to Complete
  // here, without OnStateChange.
  if (_state == MissionState::Received && IsComplete()) _state = MissionState::Complete;
  // A record without a stamp is given the current server time.
  _recievedStamp = missionNode.GetAttributeLong("r", GameManager::ServerTime());
}

bool BaseMissionInfo::IsInvalidRecord(const JsonNode& missionNode) {
  // The flag is read both as a number and as a boolean because ExportEmptyMission and a forced
  // invalidation write it as 0 or 1, while ExportData otherwise writes the member itself.
  return missionNode.GetAttributeInt("vd") != 0 || missionNode.GetAttributeBool("vd");
}

}  // namespace Tessel
