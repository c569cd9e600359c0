/*
 * Picks the class of a mission from the type in its sheet row. The result is bare: the caller
 * still has to call Init and add it to a list.
 */
#include "game/missions/MissionFactory.h"

#include "game/events/flower/FlowerFestivalItemMissionInfo.h"
#include "game/framework/log/Debug.h"
#include "game/missions/BuildingMissionInfo.h"
#include "game/missions/NormalMissionInfo.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Mission.h"

namespace Tessel {

Ref<BaseMissionInfo> MissionFactory::CreateMission(int taskID, int uid) {
  const Ref<Mission> row = StaticDataFactory::findMission(taskID);
  if (!row) {
    Debug::LogError(Format("任务ID {0}不存在！！！！！！！！", taskID));
    return nullptr;
  }

  switch (static_cast<MissionType>(row->getMissionType())) {
    case MissionType::Building: return MakeRef<BuildingMissionInfo>(row, uid);
    // These two share a class, so code that must tell them apart has to ask GetMissionType.
    case MissionType::Normal:
    case MissionType::Activity: return MakeRef<NormalMissionInfo>(row, uid);
    case MissionType::FlowerFestival: return MakeRef<FlowerFestivalItemMissionInfo>(row, uid);
    default: return nullptr;
  }
}

}  // namespace Tessel
