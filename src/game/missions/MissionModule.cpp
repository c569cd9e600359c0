/*
 * Holds the player's missions from the loading of their records until they are claimed or become
 * invalid. Additions go out as a transaction and come back through RealAddMission. Claims of
 * normal and activity missions, and removals, only mark the data dirty, and the next active frame
 * takes the missions out. _allMissionList is the full set; _tempMissionList is a filtered copy for
 * the shown type and must be rebuilt after changes. Calls into missions can lengthen the full
 * list, so loops that make them use a copy or an index.
 */
#include "game/missions/MissionModule.h"

#include <algorithm>

#include "game/debug/analysis/GameAnalysisUtils.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/log/Debug.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionActionBase.h"
#include "game/missions/MissionFactory.h"
#include "game/missions/MissionHelper.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/rows/Mission.h"
#include "game/transactions/units/TransactionGroup.h"
#include "game/ui/UICollection.h"
#include "game/ui/messagebox/MessageBoxInfo.h"
#include "game/world/scene/SceneEx.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

const ModuleRegistration<MissionModule> kRegistration(GameModule::Mission);

constexpr int kActivityCheckGapMs = 60000;
constexpr int kTutorialMission = 10001;

constexpr int kNewMapTitle = 1146;
constexpr int kNewMapText = 1065;
constexpr int kGoText = 1064;
constexpr float kNewMapIconScale = 0.95f;

// A mission that opens the next scene offers the way there to a player who is away from home.
void OfferNewMap(const BaseMissionInfo& mission) {
  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  const Ref<MissionActionBase> unlock = mission.GetCondation(MissionActionType::UnlockMap);
  // The unlock condition is required as well as the scene check, because its scene supplies the
  // icon in the box.
  if (!scene || scene->IsMainScene() || !unlock || !SceneEx::IsSceneMission(mission.MissionID())) return;

  const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
  box->title = Localization::Get(kNewMapTitle);
  box->content = Localization::Get(kNewMapText);
  box->ok = Localization::Get(kGoText);
  box->icon = "UI/map/map_box3";
  box->iconScale = kNewMapIconScale;
  box->iconUpOffset = 25;
  box->icon1 = SceneEx::GetIcon(unlock->SceneId());
  box->icon1Scale = kNewMapIconScale;
  box->icon1OffsetX = -7;
  box->icon1OffsetY = 39;
  // The map switcher lies below the missions, which the claim that brought the box here left open.
  box->okCallback = [] {
    UICollection::GetIns().CloseUI(UIPanel::Mission, /*anim=*/false);
    UICollection::GetIns().OpenUI(UIPanel::SwitchMap, /*anim=*/true);
  };
  GameManager::ShowMessageBox(box, /*popTask=*/true);
}

void TraceBegin(const BaseMissionInfo& mission) {
  BI::Instance().TraceUserInfo(BIUserInfoType::LastMission, mission.MissionID());
  BI::Instance().TraceEvent(BIEvent::kMissionbegin,
                            {{BIKey::kAsstype, mission.GetMissionType()},
                             {BIKey::kAssId, mission.MissionID()},
                             {BIKey::kSubassAmount, mission.MissionStaticData()->getMissionCondationCount()}});
}

}  // namespace

MissionModule::MissionModule() {
  _moduleId = GameModule::Mission;
  _needFrameUpdate = true;
}

void MissionModule::ImportFromJson(const JsonNode* allMissionNode) {
  // Null leaves everything as it was, whereas a node without a mission list empties both
  // collections.
  if (!allMissionNode) return;

  _allMissionList.clear();
  _completeMissionDic.clear();
  if (const Ref<JsonNode> block = allMissionNode->GetAttribute(TransactionBlock::MISSION_LIST)) {
    for (const Ref<JsonNode>& member : block->Children()) {
      // The block mixes three named values with the mission records, so a child with any other
      // name is read as a record.
      if (member->Name() == kHasInitKey) {
        _hasInit = member->GetBoolValue();
      } else if (member->Name() == kLastAddedKey) {
        _lastAddMissionID = member->GetIntValue();
      } else if (member->Name() == kLastCompletedKey) {
        _lastCompleteMissionID = member->GetIntValue();
      } else {
        ImportRecord(*member);
      }
    }
  }
  // Called directly instead of through SetListDirty, so that loading broadcasts no refresh.
  RefreshMissionList();
}

void MissionModule::ImportRecord(const JsonNode& record) {
  const int uid = record.GetAttributeInt("u");
  const int missionID = record.GetAttributeInt("i");
  // Raised before the returns below, so claimed and invalid records count too. After the unique
  // ids 3 and 7 it is at least 8.
  _curUniqueID = std::max(_curUniqueID, uid + 1);

  const bool isClaimed = static_cast<MissionState>(record.GetAttributeInt("s")) >= MissionState::Claimed;
  // Of these missions only the id is kept. A claimed flower festival mission fails this test and
  // is built again like an open one.
  if (isClaimed && BaseMissionInfo::GetRemoveAfterClaimedById(missionID)) {
    _completeMissionDic.insert(missionID);
    return;
  }
  if (BaseMissionInfo::IsInvalidRecord(record)) return;

  const Ref<BaseMissionInfo> mission = MissionFactory::CreateMission(missionID, uid);
  // The first record with a given unique id wins, and later duplicates are dropped.
  if (!mission || FindMissionByUID(uid)) return;

  mission->Init(*this);
  mission->ImportData(record);
  _allMissionList.push_back(mission);
}

// A completion appends its follow-ups, which get their turn too.
void MissionModule::MapLoadingOver(int dataId) {
  CheckMission(dataId);
  // The count is read anew on each pass, and an index stays usable when an append moves the
  // vector's storage, which an iterator would not.
  for (int i = 0; i < Count(_allMissionList); ++i) _allMissionList[i]->MapLoadingOver();
  CheckMissionListIsEmpty();
}

void MissionModule::DoFrameUpdate(int64_t currentTime, int delta) {
  // While the module is inactive the flag stays set, so the removals wait for its first active
  // frame.
  if (_active && _dataDirty) {
    DropEndedMissions(currentTime, delta);
    CheckMissionListIsEmpty();
    _dataDirty = false;
    // The shown list still refers to the missions just dropped, so it has to be rebuilt.
    SetListDirty(true);
  }
  // However many requests come in between two frames, they give one broadcast. The flag is cleared
  // first, so a listener that sets it again gets another on the next frame.
  if (std::exchange(NeedRefreshUI, false)) BroadcastData(GameEvents::EVENT_REFRESH_MISSION_UI);
  if (refreshStamp < currentTime) {
    // Moves on by one gap, not to the current time: a stamp that is 150000 ms behind leads to
    // checks on three frames in a row.
    refreshStamp += kActivityCheckGapMs;
    CheckActivityMission();
  }
}

void MissionModule::DropEndedMissions(int64_t currentTime, int delta) {
  // Walks a copy, since RemoveFirst shortens the real list during the loop.
  for (const Ref<BaseMissionInfo>& mission : Missions(_allMissionList)) {
    mission->OnFrame(currentTime, delta);

    // A claimed flower festival mission does not count as finished, so it stays held until it
    // becomes invalid.
    const bool isFinished = mission->RemoveAfterClaimed() && mission->State() == MissionState::Claimed;
    if (isFinished) {
      GameAnalysisUtils::Analysis_CompleteTask(mission->MissionID());
      // A mission dropped only because it is invalid does not enter the completed ids.
      _completeMissionDic.insert(mission->MissionID());
    }
    if (isFinished || mission->InValid()) RemoveFirst(_allMissionList, mission);
  }
}

void MissionModule::Dispose() {
  _allMissionList.clear();
  _tempMissionList.clear();
  _completeMissionDic.clear();
  _hasInit = false;
  _lastAddMissionID = 0;
  _lastCompleteMissionID = 0;
  // The next account has yet to reach the levels and map points that this one has used up.
  InitNeedTriggerMission();
}

void MissionModule::AddMission(int missionID, bool force, bool init) {
  // With force both tests are skipped, so one mission id can be held twice under different unique
  // ids. FindMissionByID then returns the earlier one in the list.
  if (!force && IsMissionOver(missionID)) {
    return Debug::Log("尝试接取任务时发现任务已经做过了，任务ID==" + ToText(missionID));
  }
  if (!force && FindMissionByID(missionID)) {
    return Debug::Log("尝试接取任务时发现任务已经接取了，任务ID==" + ToText(missionID));
  }

  // Set before the call, because the transaction's result, and with it RealAddMission, arrives
  // inside that call.
  _lastAddMissionID = missionID;
  MissionHelper::AddMission(missionID, init);
}

void MissionModule::RealAddMission(int missionID, int missionUID) {
  // A unique id that is already held is ignored, so a repeated result adds nothing.
  if (FindMissionByUID(missionUID)) return;

  GameAnalysisUtils::Analysis_AcceptTask(missionID);
  const Ref<BaseMissionInfo> mission = MissionFactory::CreateMission(missionID, missionUID);
  if (!mission) return;

  mission->Init(*this);
  mission->SetRecievedStamp(GameManager::ServerTime());
  // Listed before the check below, so that anything the check sets off can already find the
  // mission by its ids.
  _allMissionList.push_back(mission);

  // What the player did earlier may already meet the conditions. Checking before the broadcast
  // lets listeners see the state that results.
  mission->CheckAreadyComplete();
  OfferNewMap(*mission);
  mission->FirstReceived();
  BroadcastData(GameEvents::EVENT_MISSION_NEW_MISSION, missionID);
  // Brings the mission into the shown list, provided that it is open and of the shown type.
  SetListDirty(true);
  TraceBegin(*mission);
}

void MissionModule::AfterAddMissionList(const OrderedMap<int, int>& dic) {
  // The map goes from unique id to mission id, the reverse of the parameter order here.
  for (const auto& [uid, missionID] : dic) RealAddMission(missionID, uid);
}

void MissionModule::AfterRemoveMissionList(const Missions& missionList) {
  // The missions stay in the list until the next active frame, so lookups can still return them
  // until then.
  for (const auto& mission : missionList) mission->SetInvalid();
  _dataDirty = true;
}

void MissionModule::CheckMission(int dataId, int64_t /*tag*/, IShareableData* /*data*/) {
  // Walks a copy, so follow-ups added by a completion do not receive the event that brought them.
  for (const auto& mission : Missions(_allMissionList)) mission->CheckMission(dataId);
}

void MissionModule::MissionStateChange(const BaseMissionInfo& missionInfo) {
  const MissionType type = missionInfo.GetMissionType();
  // Other types cause neither a removal pass nor a refresh from here.
  if (type != MissionType::Normal && type != MissionType::Activity) return;

  if (missionInfo.State() == MissionState::Claimed) {
    // The claim may come from within a loop over the missions, so the removal is left to the next
    // active frame.
    _dataDirty = true;
  } else {
    BroadcastData(GameEvents::EVENT_REFRESH_MISSION_UI);
  }
}

Ref<BaseMissionInfo> MissionModule::FirstCompletedMission() const {
  // Only the shown type is searched, so the answer depends on the last type chosen and the last
  // rebuild. FirstCompleteNormalMissionID looks through all held missions instead.
  for (const auto& mission : _tempMissionList) {
    if (mission->State() == MissionState::Complete) return mission;
  }
  return nullptr;
}

void MissionModule::RefreshMissionList(MissionType type) {
  // The new type is stored before the rebuild, which filters by it. Choosing the same type again
  // does nothing.
  if (std::exchange(_curShowMissionType, type) != type) SetListDirty(true);
}

void MissionModule::RefreshMissionList() {
  _tempMissionList.clear();
  for (const auto& mission : _allMissionList) {
    if (mission->IsOpen() && mission->GetMissionType() == _curShowMissionType) _tempMissionList.push_back(mission);
  }
}

void MissionModule::SetListDirty(bool dirty) {
  // With false the shown list is left alone, but the refresh is still broadcast.
  if (dirty) RefreshMissionList();
  BroadcastData(GameEvents::EVENT_REFRESH_MISSION_UI);
}

Ref<BaseMissionInfo> MissionModule::FindHeld(const std::function<bool(const BaseMissionInfo&)>& matches) const {
  // The first match in list order wins, which matters where several missions share an id.
  for (const auto& mission : _allMissionList) {
    if (matches(*mission)) return mission;
  }
  return nullptr;
}

Ref<BaseMissionInfo> MissionModule::FindMissionByUID(int uid) const {
  return FindHeld([&](const auto& mission) { return mission.UniqueID() == uid; });
}

Ref<BaseMissionInfo> MissionModule::FindMissionByID(int id) const {
  return FindHeld([&](const auto& mission) { return mission.MissionID() == id; });
}

Ref<MissionActionBase> MissionModule::FindMissionActionByActionAndPara(MissionActionType actionType, int id) const {
  for (const auto& mission : _allMissionList) {
    if (Ref<MissionActionBase> action = mission->FindByActionAndPara(actionType, id)) return action;
  }
  return nullptr;
}

bool MissionModule::HasMission(MissionType missionType) const {
  return std::ranges::any_of(_allMissionList, [&](const auto& mission) {
    return mission->GetMissionType() == missionType && mission->IsOpen();
  });
}

bool MissionModule::HasCompleteMission(MissionType missionType) const {
  return std::ranges::any_of(_allMissionList, [&](const auto& mission) {
    return mission->GetMissionType() == missionType && mission->State() == MissionState::Complete;
  });
}

bool MissionModule::HasNewMission(MissionType missionType) const {
  // Flower festival missions do not count as new here, whatever their own flag says.
  if (missionType == MissionType::FlowerFestival) return false;

  return std::ranges::any_of(_allMissionList, [&](const auto& mission) {
    // A new mission that is already complete is left out, even if the player has not looked at it.
    return mission->GetMissionType() == missionType && mission->State() == MissionState::Received && mission->IsNew();
  });
}

bool MissionModule::CheckMissionIsRuning(int id) const {
  return std::ranges::any_of(_allMissionList, [&](const auto& mission) {
    // A complete mission that awaits its claim no longer counts as running.
    return mission->MissionID() == id && mission->State() == MissionState::Received;
  });
}

bool MissionModule::CheckHasActivityMission() const {
  // The state is not checked, so a claimed mission counts until it is dropped.
  return std::ranges::any_of(_allMissionList,
                             [](const auto& mission) { return mission->GetMissionType() == MissionType::Activity; });
}

bool MissionModule::CheckHasMissionByTypeAndSceneID(MissionType type, int sceneID, bool containChild) const {
  return std::ranges::any_of(_allMissionList, [&](const auto& mission) {
    if (mission->GetMissionType() != type) return false;
    // With containChild, a mission in a scene paired with the given one also counts.
    return mission->SceneID() == sceneID || (containChild && SceneEx::CheckSceneIsPair(mission->SceneID(), sceneID));
  });
}

MissionModule::Missions MissionModule::GetMissionListByTypeAndSceneID(MissionType mType, int sceneID) const {
  Missions found;
  for (const auto& mission : _allMissionList) {
    // Unlike the shown list, this one takes missions in any state.
    if (mission->GetMissionType() == mType && mission->SceneID() == sceneID) found.push_back(mission);
  }
  return found;
}

int MissionModule::FirstCompleteNormalMissionID() const {
  const Ref<BaseMissionInfo> found = FindHeld([](const auto& mission) {
    return mission.GetMissionType() == MissionType::Normal && mission.State() == MissionState::Complete;
  });
  return found ? found->MissionID() : 0;
}

int MissionModule::SinglePlantID() const {
  std::vector<int> crops;
  for (const auto& mission : _allMissionList) {
    const Ref<MissionActionBase> plant = mission->FindAction(MissionActionType::Plant);
    if (plant && !plant->IsComplete()) crops.push_back(plant->DataID());
  }
  // Conditions are counted, not different crops: {5} gives 5, but {5, 5} gives 0, as does an empty
  // list.
  return crops.size() == 1 ? crops.front() : 0;
}

bool MissionModule::CheckCanGuideMission() const {
  // The tutorial mission must be the only one held, which also makes front() below the right
  // mission.
  if (_allMissionList.size() != 1 || !CheckMissionIsRuning(kTutorialMission)) return false;

  const Ref<MissionActionBase> first = _allMissionList.front()->GetCondationByIndex(0);
  return first && !first->IsComplete();
}

void MissionModule::CompleteFirstMission() {
  if (!_tempMissionList.empty()) _tempMissionList.front()->SetState(MissionState::Complete);
}

void MissionModule::CompletetFirstUnCompleteMission() {
  for (const auto& mission : _tempMissionList) {
    // Returning at once matters, because the state change may rebuild the very list that this loop
    // walks.
    if (mission->State() != MissionState::Complete) return mission->SetState(MissionState::Complete);
  }
}

void MissionModule::CompleteLastMission() {
  if (!_tempMissionList.empty()) _tempMissionList.back()->SetState(MissionState::Complete);
}

void MissionModule::CompleteFirstMissionNotNext() {
  // With an empty list there is no mission to pass, and ClaimMission then sends nothing.
  MissionHelper::ClaimMission(ElementOr(_tempMissionList, 0), "GM");
}

void MissionModule::ForceCompleteCurMission() {
  // The copy leaves out follow-ups added on the way. Otherwise one call could run on through a
  // whole chain of missions.
  for (const auto& mission : Missions(_allMissionList)) {
    if (mission->State() == MissionState::Received) mission->SetState(MissionState::Complete);
  }
}

}  // namespace Tessel
