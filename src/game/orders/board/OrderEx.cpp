/*
 * Draws random goods for a level from the Order sheet and picks the next customer of a type from
 * the Npc sheet.
 */
#include "game/orders/board/OrderEx.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/orders/LevelRows.h"
#include "game/staticdata/rows/Npc.h"
#include "game/staticdata/rows/Order.h"

namespace Tessel {

std::vector<Ref<Order>> OrderEx::GetOrderList(int level, int cnt) {
  return DrawRowsForLevel<Order>(level, cnt);
}

int NpcEx::GetNpcId(int type, int curId) {
  std::vector<int> candidates;
  for (const Ref<Npc>& npc : StaticDataManager::getSheetDatas<Npc>()) {
    if (npc->getNpcType() != type) continue;

    const int mission = npc->getUnlockMissionId();
    if (mission < 1 || GameManager::CheckMissionIsComplete(mission)) candidates.push_back(npc->getId());
  }
  // With candidates 3, 5 and 8, a `curId` of 5 gives 8, while 8 runs past the end and wraps to 3.
  return ElementOr(candidates, IndexOf(candidates, curId) + 1, ElementOr(candidates, 0));
}

}  // namespace Tessel
