// What the map items that pay rewards have in common.
#pragma once

#include "game/inventory/gathering/DropResult.h"

namespace Tessel {

class SuperItem;

// One roll of a Drop row; nothing when there is no such row.
std::vector<DropItem> RollDrop(int dropId);
// Queues the reward popup. The rewards fly from that point of the map.
void ShowRewardsAt(Vec3 mapPos, std::vector<Ref<SuperItem>> rewards);

}  // namespace Tessel
