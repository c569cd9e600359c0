/*
 * Turns the id of a mission condition into the action object that tracks it. The row found for the
 * id supplies an action type, which picks a maker function from a table, and the maker builds the
 * matching class around that row.
 */
#include "game/missions/actions/MissionActionFactory.h"

#include "game/framework/log/Debug.h"
#include "game/missions/actions/BuildingActions.h"
#include "game/missions/actions/ExploringActions.h"
#include "game/missions/actions/ItemActions.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MissionCondition.h"

namespace Tessel {
namespace {

using Maker = Ref<MissionActionBase> (*)(const Ref<MissionCondition>&);

// A constructor has no address, so this wrapper gives each class a plain function of one signature
// that fits the table.
template <class T>
Ref<MissionActionBase> Make(const Ref<MissionCondition>& row) {
  return MakeRef<T>(row);
}

// In the order of MissionActionType, from 1.
constexpr Maker kMakers[] = {
    Make<MissionActionRepair>,     Make<MissionActionPlant>,       Make<MissionActionHarvest>,
    Make<MissionActionProduce>,    Make<MissionActionCollect>,     Make<MissionActionClear>,
    Make<MissionActionTradeOrder>, Make<MissionActionUnlockMap>,   Make<MissionActionUseTool>,
    Make<MissionActionFind>,       Make<MissionActionBuy>,         Make<MissionActionTalk>,
    Make<MissionActionExchange>,   Make<MissionActionConsume>,     Make<MissionActionOpenChest>,
    Make<MissionActionMake>,       Make<MissionActionTurn>,        Make<MissionActionClearTag>,
    Make<MissionActionHunt>,       Make<MissionActionOwnBuilding>,
};

}  // namespace

Ref<MissionActionBase> MissionActionFactory::CreateMissionCondation(int conID) {
  const Ref<MissionCondition> row = StaticDataFactory::findMissionCondition(conID);
  if (!row) {
    Debug::LogError("任务条件表不存在的ID==" + ToText(conID));
    return nullptr;
  }

  // Types start at 1 and the table at 0: type 3 gives index 2, MissionActionHarvest. Type 0 gives
  // -1 and type 21 gives 20, both outside the 20 entries.
  const int index = row->getActionType() - 1;
  return IsIndexOf(kMakers, index) ? kMakers[index](row) : nullptr;
}

}  // namespace Tessel
