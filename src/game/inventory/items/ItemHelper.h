#pragma once

#include "game/Prelude.h"
#include "game/inventory/items/ItemTypes.h"

namespace Tessel {

class MapItemBuilding;
class SuperItem;
class TransactionBase;

// Builds the transactions that change items and currencies.
// TODO(inventory)
class ItemHelper {
 public:
  static void GMAddItem(int gmType, int id, int cnt, int type) {}
  static void ItemChangeGold(int id1, int cnt1, int id2, int cnt2, const std::string& source, bool fly,
                             ItemFlyType flyType) {}

  static void ConditionAddItem(TransactionBase* transaction, int id, int cnt, bool curValue) {}
  static void TransactionAddItem(TransactionBase* transaction, int id, int cnt, const std::string& source, bool fly,
                                 ItemFlyType flyType, bool setFlyPos = false, Vec3 pos = {}) {}
  static void TransactionSubItem(TransactionBase* transaction, int id, int cnt, const std::string& source) {}
  static void TransactionSubItemCurValue(TransactionBase* transaction, int id, int cnt) {}
  static void TransactionItemChangeItem(TransactionBase* transaction, int id1, int cnt1, int id2, int cnt2,
                                        const std::string& source, bool fly, ItemFlyType flyType) {}

  static void AddToMarketAndDel(const Ref<MapItemBuilding>& mb) {}
  static void FullLackItems(int useItemID, int useCnt, const std::vector<Ref<SuperItem>>& items,
                            const std::string& source, bool fly, ItemFlyType flyType) {}
  static void ItemChangeSpeed(int id1, int cnt1, int id2, int cnt2, const std::string& source, bool fly,
                              ItemFlyType flyType) {}
};

}  // namespace Tessel
