/*
 * Tells whether diamonds can buy what some condition still unmet in this repair stage is asking
 * for.
 */
#include "game/missions/BuildingMissionInfo.h"

#include <algorithm>

#include "game/missions/MissionActionBase.h"

namespace Tessel {

bool BuildingMissionInfo::HasCanBuy() const {
  return std::ranges::any_of(AllCondation(),
                             [](const auto& action) { return !action->IsComplete() && action->CanBuy(); });
}

}  // namespace Tessel
