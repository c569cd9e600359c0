/*
 * Saves changes of the map from three lists that the derived transactions fill in Init. The
 * conditions and the units walk the lists in the same order, deletions first, and a list left
 * empty adds nothing.
 */
#include "game/transactions/mapitems/MapItemTransactions.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {

void MapChangeTransaction::_initCondition() {
  for (const auto& item : _deleted) MapItemHelper::ConditionDelMapItem(this, item);
  for (const auto& item : _created) MapItemHelper::ConditionAddMapItem(this, item);
  for (const auto& item : _updated) MapItemHelper::ConditionUpdateMapItem(this, item);
}

void MapChangeTransaction::_initUnit() {
  for (const auto& item : _deleted) MapItemHelper::TransactionAddMapItem(this, item, /*isDel=*/true);
  for (const auto& item : _created) MapItemHelper::TransactionAddMapItem(this, item, /*isDel=*/false);
  for (const auto& item : _updated) MapItemHelper::TransactionAddMapItem(this, item, /*isDel=*/false);
}

void TransactionStorySaveMapItem::Init(const OrderedSet<int>& mapItems) {
  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  // Each id adds an entry without a check, so _updated can hold empty ones; passing over them is
  // left to the helpers.
  for (const int spriteId : mapItems) _updated.push_back(scene->FindItemByUniqueID(spriteId));
}

}  // namespace Tessel
