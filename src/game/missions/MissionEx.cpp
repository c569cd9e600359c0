/*
 * Builds the lookup tables for starting missions, the main line and the predecessor of each
 * mission, from the options and the Mission sheet. InitMission fills them all and may run again,
 * since each table is replaced or cleared first. Both sources must be loaded before it.
 */
#include "game/missions/MissionEx.h"

#include "game/framework/log/Debug.h"
#include "game/inventory/bombs/BombEx.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Mission.h"

namespace Tessel {
namespace {

std::vector<int> IdsOfOption(int optionId) {
  std::vector<int> ids;
  for (const std::string& piece : Split(Options::GetStrOption(optionId), ';')) {
    // Pieces that are not numbers are dropped, so "101;x;102" gives 101 and 102.
    if (const std::optional<int> id = TryParseInt(piece)) ids.push_back(*id);
  }
  return ids;
}

}  // namespace

void MissionEx::InitMission() {
  _initMissionList = IdsOfOption(OptionId::OP_INIT_MISSIONS);
  _mainMissionList = IdsOfOption(OptionId::OP_MAIN_MISSION_IDS);
  _mainMissionDic.clear();
  for (const int id : _mainMissionList) AddMainMission(id);
  InitPredecessors();
}

void MissionEx::AddMainMission(int missionID) {
  const Ref<Mission> row = StaticDataFactory::findMission(missionID);
  // The failed insert also ends the recursion, so chains that loop or rejoin do not run forever.
  if (!row || !_mainMissionDic.emplace(missionID, row).second) return;

  for (const int next : row->getNextMissionArr()) AddMainMission(next);
}

void MissionEx::InitPredecessors() {
  _preMissionDic.clear();
  if (!StaticDataManager::getSheet(Mission::DATA_TYPE)) return BombEx::HintTips("Mission");

  for (const Ref<Mission>& row : StaticDataManager::getSheetDatas<Mission>()) {
    if (static_cast<MissionType>(row->getMissionType()) == MissionType::Building) continue;

    for (const int next : row->getNextMissionArr()) {
      // The first row in sheet order wins. If 10 and then 20 lead to 30, then 30 keeps 10, and the
      // clash with 20 is logged.
      const auto [kept, isFirst] = _preMissionDic.emplace(next, row->getId());
      if (isFirst) continue;
      Debug::LogError(
          Format("尝试设置任务{0}的前置任务为{1}，可是他目前已设置过前置任务{2}了", next, row->getId(), kept->second));
    }
  }
}

MissionTrigger MissionEx::TriggerOf(const Mission& row) {
  return static_cast<MissionTrigger>(row.getTrigger(0));
}

}  // namespace Tessel
