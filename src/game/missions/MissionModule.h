#pragma once

#include "game/framework/core/BaseGameModule.h"
#include "game/missions/MissionActionBase.h"
#include "game/missions/MissionTypes.h"

namespace Tessel {

class JsonNode;
class BaseMissionInfo;

// The active and the finished missions.
// TODO(missions)
class MissionModule : public BaseGameModule {
 public:
  MissionModule() { _moduleId = GameModule::Mission; }

  void InitBroadcast() {}
  void AfterServerDataLoaded() {}

  void AddMission(int missionID, bool force, bool init) {}
  Ref<BaseMissionInfo> FindMissionByID(int id) const { return nullptr; }
  bool IsMissionOver(int id) const { return false; }
  int LastAddMissionID() const { return 0; }
  int LastCompleteMissionID() const { return 0; }
  void RefreshMissionList(MissionType type) {}

  void ImportFromJson(const JsonNode* node) {}
  void MapLoadingOver(int dataId) {}

  int NewBuildingMissionUniqueID() { return 0; }
  Ref<MissionActionBase> FindMissionActionByActionAndPara(MissionActionType type, int dataId) const { return nullptr; }
};

}  // namespace Tessel
