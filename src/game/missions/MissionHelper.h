#pragma once

#include "game/Prelude.h"

namespace Tessel {

class BaseMissionInfo;

// Sends the transactions of missions, and hands their results to the module. A result arrives inside the call that
// sends the transaction.
class MissionHelper {
 public:
  static void SaveMission(int missionUID);
  static void AddMission(int missionID, bool init);
  static void AddMissionByList(const std::vector<int>& missionList);
  static void ClaimMission(const Ref<BaseMissionInfo>& baseMissionInfo, const std::string& source);
  static void RemoveMissionByList(const std::vector<Ref<BaseMissionInfo>>& missionList, const std::string& source);

  static void AfterAddMission(bool success, int missionID, int missionUID);
  // Mission ids by unique id.
  static void AfterAddMissionList(bool success, const OrderedMap<int, int>& dic);
  static void AfterClaimMission(bool success, int missionUID, const std::string& source);
  static void AfterRemoveMissionList(bool success, const std::vector<Ref<BaseMissionInfo>>& missionList);
};

}  // namespace Tessel
