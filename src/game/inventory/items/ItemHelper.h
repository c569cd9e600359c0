#pragma once

#include <string>
#include <vector>

#include "game/Prelude.h"
#include "game/inventory/items/ItemTypes.h"

namespace Tessel {

class LevelUp;
class MapItemBuilding;
class SuperItem;
class TransactionBase;
enum class GMTransactionType;

// Turns a grant or a spend of any item id into the condition and the unit for what that id stands for.
class ItemHelper {
 public:
  // Building blocks. Each adds nothing for a null transaction, an unknown id or a count of 0. `CurValue` and `curValue`
  // mean that the caller has made the local change already.

  static void ConditionTable(TransactionBase* transaction, int id, int gameTxtID);
  // A negative count is a spend.
  static void ConditionAddItem(TransactionBase* transaction, int id, int cnt, bool curValue);
  // A buff is granted once whatever the count, and `fly` shows its popup.
  static void TransactionAddItem(TransactionBase* transaction, int id, int cnt, const std::string& source, bool fly,
                                 ItemFlyType flyType, bool setFlyPos = false, Vec3 pos = {});
  static void TransactionAddItemCurValue(TransactionBase* transaction, int id, int cnt);
  // Adds nothing when the player has too few, and the transaction still goes out: check first.
  static void TransactionSubItem(TransactionBase* transaction, int id, int cnt, const std::string& source);
  static void TransactionSubItemCurValue(TransactionBase* transaction, int id, int cnt);
  static void TransactionItemChangeItem(TransactionBase* transaction, int id1, int cnt1, int id2, int cnt2,
                                        const std::string& source, bool fly, ItemFlyType flyType);

  static std::string IdArrToIdstr(const std::vector<Ref<SuperItem>>& fullItemArr);

  // Each of the rest queues one transaction. Where there are two items, the first pays for the second.

  static void SellItem(int id, int cnt);
  static void ItemChangeGold(int id1, int cnt1, int id2, int cnt2, const std::string& source, bool fly,
                             ItemFlyType flyType);
  static void ItemChangePhy(int id1, int cnt1, int id2, int cnt2, const std::string& source, bool fly,
                            ItemFlyType flyType);
  static void ItemChangeSpeed(int id1, int cnt1, int id2, int cnt2, const std::string& source, bool fly,
                              ItemFlyType flyType);
  static void BuyBomb(int resShopID, int id1, int cnt1, int id2, int cnt2, const std::string& source, Vec3 pos);
  // Buys what is missing of the listed items.
  static void FullLackItems(int useItemID, int useCnt, const std::vector<Ref<SuperItem>>& fullItemArr,
                            const std::string& source, bool fly, ItemFlyType flyType);
  // Puts a placed building back into storage.
  static void AddToMarketAndDel(const Ref<MapItemBuilding>& mb);
  static void SaveSurvey(int id1, int cnt1, bool sendAward);
  // Takes the row of the level just left.
  static void LevelUpAddItem(const Ref<LevelUp>& levelUpData);
  static void AutoRecoverPhy(int cnt);
  static void ReceiveMailAward(const std::vector<Ref<SuperItem>>& itemList);
  static void NewHandAddItem(int id, int cnt);
  // For the developer panel.
  static void GMAddItem(GMTransactionType gmType, int id = 0, int cnt = 0, int type = 0);
};

}  // namespace Tessel
