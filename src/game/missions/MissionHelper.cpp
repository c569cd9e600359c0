/*
 * Carries mission changes out to transactions and their results back to the mission module.
 * Additions and removals reach the module only on success, so a failed transaction leaves its list
 * as it was. A claim's result reaches its mission either way.
 */
#include "game/missions/MissionHelper.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionModule.h"
#include "game/transactions/Transactions.h"
#include "game/transactions/missions/MissionTransactions.h"

namespace Tessel {

void MissionHelper::SaveMission(int missionUID) {
  SendTransaction<TransactionMission>(missionUID);
}

void MissionHelper::AddMission(int missionID, bool init) {
  SendTransaction<TransactionAddMission>(missionID, init);
}

void MissionHelper::AddMissionByList(const std::vector<int>& missionList) {
  SendTransaction<TransactionAddMissionByList>(missionList);
}

void MissionHelper::ClaimMission(const Ref<BaseMissionInfo>& baseMissionInfo, const std::string& source) {
  // A null mission sends nothing, so callers can pass on a lookup that found none.
  if (baseMissionInfo) SendTransaction<TransactionClaimMission>(baseMissionInfo, source);
}

void MissionHelper::RemoveMissionByList(const std::vector<Ref<BaseMissionInfo>>& missionList,
                                        const std::string& /*source*/) {
  SendTransaction<TransactionRemoveMissionByList>(missionList);
}

void MissionHelper::AfterAddMission(bool success, int missionID, int missionUID) {
  if (success) GameManager::GetMissionModule().RealAddMission(missionID, missionUID);
}

void MissionHelper::AfterAddMissionList(bool success, const OrderedMap<int, int>& dic) {
  if (success) GameManager::GetMissionModule().AfterAddMissionList(dic);
}

void MissionHelper::AfterClaimMission(bool success, int missionUID, const std::string& source) {
  // Looked up by unique id, because the same mission id can be held more than once. A mission that
  // is no longer held is ignored.
  const Ref<BaseMissionInfo> mission = GameManager::GetMissionModule().FindMissionByUID(missionUID);
  // The failure is passed on too, so that the mission itself can respond to it.
  if (mission) mission->AfterClaimMission(success, source);
}

void MissionHelper::AfterRemoveMissionList(bool success, const std::vector<Ref<BaseMissionInfo>>& missionList) {
  if (success) GameManager::GetMissionModule().AfterRemoveMissionList(missionList);
}

}  // namespace Tessel
