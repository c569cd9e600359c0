/*
 * Turns a Drop row id into a plain list of items, and puts given rewards into a popup task.
 */
#include "game/mapitems/MapRewards.h"

#include "game/inventory/gathering/DropResult.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MapUtils.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Drop.h"
#include "game/ui/popups/PopTaskBase.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {

std::vector<DropItem> RollDrop(int dropId) {
  const auto row = StaticDataFactory::findDrop(dropId);
  if (!row) return {};

  // The items are copied out first, because the result object is given back before the list is
  // returned.
  const Ref<DropResult> result = DropResult::applyDropResult(row);
  result->dropProcess();
  std::vector<DropItem> items;
  items.reserve(result->Count());
  for (int i = 0; i < result->Count(); ++i) items.push_back(result->getDropItemAt(i));
  DropResult::reclaimDropResult(result);
  return items;
}

// The position is converted when the task is queued, so it does not follow later movement of the
// map.
void ShowRewardsAt(Vec3 mapPos, std::vector<Ref<SuperItem>> rewards) {
  constexpr int kFlyFromPos = 1;
  PopTaskManager::NewTask(
      PopTaskType::TaskReward,
      {.pint1 = kFlyFromPos, .obj1 = std::move(rewards), .pos1 = MapUtils::MapWorldPos2UIWorldPos(mapPos)});
}

}  // namespace Tessel
