#pragma once

#include "game/Prelude.h"
#include "game/missions/MissionTypes.h"

namespace Tessel {

class Mission;

// Queries on the Mission sheet.
class MissionEx {
 public:
  static void InitMission();
  // Puts the mission and everything after it on the main line.
  static void AddMainMission(int missionID);

  // What a new player is given, and where the main line starts.
  static const std::vector<int>& InitMissionList() { return _initMissionList; }
  static const std::vector<int>& MainMissionList() { return _mainMissionList; }
  static const OrderedMap<int, Ref<Mission>>& MainMissionDic() { return _mainMissionDic; }
  static bool IsMainMission(int missionID) { return _mainMissionDic.contains(missionID); }
  // 0 when no mission leads to it.
  static int GetPreMissionID(int missionID) { return ValueOr(_preMissionDic, missionID); }
  static MissionTrigger TriggerOf(const Mission& row);

 private:
  static void InitPredecessors();

  static inline std::vector<int> _initMissionList;
  static inline std::vector<int> _mainMissionList;
  static inline std::unordered_map<int, int> _preMissionDic;
  static inline OrderedMap<int, Ref<Mission>> _mainMissionDic;
};

}  // namespace Tessel
