#pragma once

#include <functional>
#include <map>

#include "game/framework/core/BaseGameModule.h"
#include "game/missions/MissionTypes.h"

namespace Tessel {

class ActivityInfo;
class BaseMissionInfo;
class JsonNode;
class Mission;
class MissionActionBase;

// The missions that the player holds and has finished, and the list that the mission panel shows.
// MissionSources.cpp decides when a mission is given.
class MissionModule : public BaseGameModule {
 public:
  using Missions = std::vector<Ref<BaseMissionInfo>>;

  // The members of the save block that are no mission record.
  static constexpr char kHasInitKey[] = "h";
  static constexpr char kLastAddedKey[] = "l";
  static constexpr char kLastCompletedKey[] = "lc";

  MissionModule();

  // Life cycle, in the order of the calls.
  void InitData() override { _active = true; }
  void InitBroadcast();
  void ImportFromJson(const JsonNode* allMissionNode);
  void AfterServerDataLoaded();
  void MapLoadingOver(int dataId);
  void DoFrameUpdate(int64_t currentTime, int delta) override;
  void Dispose() override;

  // Without `force` it refuses a mission that is held or finished. The mission is held when this returns.
  void AddMission(int missionID, bool force = false, bool init = false);
  // Gives the initial missions, once for each player.
  void InitMission();
  // Offers a data event to the missions that were held when it came.
  void CheckMission(int dataId, int64_t tag = 0, IShareableData* data = nullptr);

  // For the missions and their transactions.
  void RealAddMission(int missionID, int missionUID);
  void AfterAddMissionList(const OrderedMap<int, int>& dic);
  void AfterRemoveMissionList(const Missions& missionList);
  void MissionStateChange(const BaseMissionInfo& missionInfo);
  static int NewUniqueID() { return _curUniqueID++; }
  static int NewBuildingMissionUniqueID() { return _curBuildingMissionUniqueID++; }

  // The shown list: the open missions of one type.
  const Missions& AllMissionList() const { return _tempMissionList; }
  Ref<BaseMissionInfo> FirstCompletedMission() const;
  void RefreshMissionList(MissionType type);
  void RefreshMissionList();
  // Always tells the panel; true also rebuilds the list.
  void SetListDirty(bool dirty);
  // The next frame tells the panel to refresh.
  bool NeedRefreshUI = false;

  // A search gives the first match in the order in which the missions came.
  Ref<BaseMissionInfo> FindMissionByUID(int uid) const;
  Ref<BaseMissionInfo> FindMissionByID(int id) const;
  Ref<MissionActionBase> FindMissionActionByActionAndPara(MissionActionType actionType, int id) const;
  // Claimed, and dropped by the frame after.
  bool IsMissionOver(int id) const { return _completeMissionDic.contains(id); }
  bool HaveMission() const { return !_allMissionList.empty(); }
  bool HasMission(MissionType missionType) const;
  bool HasCompleteMission(MissionType missionType) const;
  bool HasNewMission(MissionType missionType) const;
  bool CheckMissionIsRuning(int id) const;
  bool CheckHasActivityMission() const;
  bool CheckHasMissionByTypeAndSceneID(MissionType type, int sceneID, bool containChild) const;
  Missions GetMissionListByTypeAndSceneID(MissionType mType, int sceneID) const;
  int FirstCompleteNormalMissionID() const;
  // The crop to plant when exactly one mission asks for one, else 0.
  int SinglePlantID() const;
  // The tutorial's mission is the only one, and its first condition is open.
  bool CheckCanGuideMission() const;

  bool HasInit() const { return _hasInit; }
  int LastAddMissionID() const { return _lastAddMissionID; }
  int LastCompleteMissionID() const { return _lastCompleteMissionID; }
  void SetLastCompleteMissionID(int id) { _lastCompleteMissionID = id; }

  // For the developer panel. All but the last act on the shown list.
  void CompleteFirstMission();
  void CompletetFirstUnCompleteMission();
  void CompleteLastMission();
  void CompleteFirstMissionNotNext();
  void ForceCompleteCurMission();

 private:
  Ref<BaseMissionInfo> FindHeld(const std::function<bool(const BaseMissionInfo&)>& matches) const;
  void ImportRecord(const JsonNode& record);
  void DropEndedMissions(int64_t currentTime, int delta);

  void InitNeedTriggerMission();
  void FuncOpen(int dataId, int64_t tag, IShareableData* data);
  void OnLevelChange(int dataId, int64_t tag, IShareableData* data);
  void UnlockMapPoint(int dataId, int64_t tag, IShareableData* data);
  void RequestWaitingMissions(MissionTrigger trigger, int64_t value);
  void CheckNextMission();
  void CheckMissionListIsEmpty();
  void TryReciveMission(int missionID, bool& hasReceiveMission, OrderedSet<int>& visited);

  void ActivityStateChange(int dataId, int64_t tag, IShareableData* data);
  void CheckActivityMission();
  void CheckActivity(int activityID);
  void CheckFlowerFestivalStateChange(const ActivityInfo& festival);
  void CheckOtherActivityChange(const ActivityInfo& activity);
  void WithdrawMissions(MissionType type, int sceneID);

  static inline int _curUniqueID = 100;
  static inline int _curBuildingMissionUniqueID = 100000;

  Missions _allMissionList;
  Missions _tempMissionList;
  OrderedSet<int> _completeMissionDic;
  std::map<MissionTrigger, std::vector<Ref<Mission>>> _waitTriggerMissionDic;
  MissionType _curShowMissionType = MissionType::None;
  bool _dataDirty = false;  // A mission has ended, and the next frame drops it.
  bool _hasInit = false;
  int _lastAddMissionID = 0;
  int _lastCompleteMissionID = 0;
  int refreshStamp = 0;  // Game time of the next look at the activities.
};

}  // namespace Tessel
