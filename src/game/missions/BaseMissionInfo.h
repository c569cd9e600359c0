#pragma once

#include "game/Prelude.h"
#include "game/framework/core/ShareableData.h"
#include "game/missions/MissionTypes.h"

namespace Tessel {

class JsonNode;
class Mission;
class MissionActionBase;
class MissionModule;
class SuperItem;

// One mission that the player holds, or one stage of a repair: its state, its conditions and its rewards.
class BaseMissionInfo : public Object, public IShareableData {
 public:
  using Actions = std::vector<Ref<MissionActionBase>>;
  using Items = std::vector<Ref<SuperItem>>;

  BaseMissionInfo(Ref<Mission> missionData, int uid);

  // The module's calls. FirstReceived is not repeated when the mission is loaded.
  void Init(MissionModule& missionModule);
  void FirstReceived();
  void MapLoadingOver();
  virtual void OnFrame(int64_t /*currentTime*/, int /*delta*/) {}
  // Offers a data event to the open conditions, up to the first that it completes.
  void CheckMission(int boardcastID);
  // Lets the conditions catch up with the state of the world.
  void CheckAreadyComplete();

  int UniqueID() const { return _uniqueID; }
  int MissionID() const { return _missionID; }
  Ref<Mission> MissionStaticData() const { return _missionData; }
  MissionType GetMissionType() const;
  int SceneID() const;
  // The scene of the first condition.
  int ActionSceneID() const;
  std::string Name() const;
  std::string NpcPic() const;
  // 0 unless a level triggers it.
  int UnlockLevel() const;

  MissionState State() const { return _state; }
  void SetState(MissionState state);
  // Received or Complete.
  bool IsOpen() const { return _state == MissionState::Received || _state == MissionState::Complete; }
  // The player has not looked at it yet.
  bool IsNew() const { return _isNew; }
  void SetIsNew(bool isNew);
  // Its activity has ended.
  bool InValid() const { return _invalid; }
  void SetInvalid() { _invalid = true; }
  // Unix seconds of server time.
  int64_t RecievedStamp() const { return _recievedStamp; }
  void SetRecievedStamp(int64_t stamp) { _recievedStamp = stamp; }

  // Claims the rewards, once.
  virtual void TryComplete(const std::string& source);
  void AfterClaimMission(bool success, const std::string& source);
  bool IsSubmiting() const { return _isSubmiting; }
  bool RemoveAfterClaimed() const { return GetRemoveAfterClaimed(GetMissionType()); }
  static bool GetRemoveAfterClaimed(MissionType missionType) { return missionType != MissionType::FlowerFestival; }
  static bool GetRemoveAfterClaimedById(int missionID);

  const Actions& AllCondation() const { return _allCondation; }
  int ConditionCnt() const { return Count(_allCondation); }
  Ref<MissionActionBase> GetCondationByIndex(int index) const { return ElementOr(_allCondation, index); }
  Ref<MissionActionBase> FindCondation(int dataID) const;
  Ref<MissionActionBase> FindAction(MissionActionType actionType) const;
  Ref<MissionActionBase> GetCondation(MissionActionType actionType) const { return FindAction(actionType); }
  Ref<MissionActionBase> FindByActionAndPara(MissionActionType actionType, int dataID) const;
  // Every condition is met, whatever the state says.
  bool IsComplete() const;
  bool OK() const { return IsComplete(); }

  const Items& AllReward() const { return _allReward; }
  int RewardCnt() const { return Count(_allReward); }
  Ref<SuperItem> GetRewardByIndex(int index) const { return ElementOr(_allReward, index); }
  // Of a currency.
  int GetRewardCntByID(int id) const;

  // What the conditions take from the bag, and how diamonds can stand in for it.
  Items AllMetarials() const;
  Items AllCanBuyMetarials() const;
  int CanBuyLackNeedDiamond() const;
  virtual bool HasCanBuy() const { return false; }

  // Sort keys: complete, then in this scene; new, then by the conditions met.
  int SorTag1() const;
  int SorTag2() const;

  // The save record. It holds the counts of the first three conditions only.
  std::string ExportData() const { return ExportData(_state); }
  std::string ExportData(MissionState forceState, bool forceInvalid = false) const;
  static std::string ExportEmptyMission(int uniqueID, int missionID, MissionState state);
  void ImportData(const JsonNode& missionNode);
  static bool IsInvalidRecord(const JsonNode& missionNode);

 protected:
  virtual void OnInit() {}
  virtual void OnFirstReceived() {}
  virtual void OnStateChange() {}
  virtual void OnNewChange() {}

  void BroadcastState();
  void TraceComplete() const;

  // Empty for the stage of a repair.
  Handle<MissionModule> _missionModule;

 private:
  void CompleteIfDone();

  int _uniqueID;
  int _missionID;
  Ref<Mission> _missionData;
  MissionState _state = MissionState::Received;
  bool _isNew = false;
  bool _invalid = false;
  bool _isSubmiting = false;
  int64_t _recievedStamp = 0;
  Actions _allCondation;
  Items _allReward;
};

}  // namespace Tessel
