/*
 * Turns requests to gain, spend or trade items into parts of a transaction, or sends a transaction
 * made for the purpose. The methods that take a transaction add to it and do nothing when it is
 * null. For items they resolve the id and count first, then choose the unit or condition by kind,
 * such as bag item or currency. The CurValue forms are for a change that the current count already
 * includes, so they work back to the count before it.
 */
#include "game/inventory/items/ItemHelper.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/inventory/items/ItemDetail.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/transactions/debug/TransactionGM.h"
#include "game/transactions/gathering/BombTransactions.h"
#include "game/transactions/items/GrantTransactions.h"
#include "game/transactions/items/ItemTransactions.h"
#include "game/transactions/items/RoleTransactions.h"
#include "game/transactions/mapitems/BuildingTransactions.h"

namespace Tessel {
namespace {

ItemDetail Resolve(int id, int cnt) {
  // The detail comes from a pool, so its fields are copied out before it goes back. After that the
  // pooled object may be handed out again and must not be read; callers hold only the copy.
  const Ref<ItemDetail> pooled = GameManager::GetItemDetail(id, cnt);
  ItemDetail item = *pooled;
  ItemDetail::Recyle(pooled);
  return item;
}

// These two pass the arguments on to the currency's unit.
template <class... Args>
void AddMoneyGain(TransactionBase& transaction, int moneyId, const Args&... args) {
  // An id that is none of these adds no unit, and the caller is not told. The arguments start with
  // the count before the change and the amount; the CurValue callers stop there.
  switch (moneyId) {
    case kDiamondId: return transaction.AddUnit<TransactionUnitAddDiamond>(args...);
    case kGoldId: return transaction.AddUnit<TransactionUnitAddGold>(args...);
    case kExpId: return transaction.AddUnit<TransactionUnitAddExp>(args...);
    case kPhyId: return transaction.AddUnit<TransactionUnitAddPhy>(args...);
  }
}

template <class... Args>
void AddMoneySpend(TransactionBase& transaction, int moneyId, const Args&... args) {
  switch (moneyId) {
    case kDiamondId: return transaction.AddUnit<TransactionUnitSubDiamond>(args...);
    case kGoldId: return transaction.AddUnit<TransactionUnitSubGold>(args...);
    // Exp is not spent: this logs and adds no unit.
    case kExpId: return Debug::Log("为什么有扣经验操作呢?");
    case kPhyId: return transaction.AddUnit<TransactionUnitSubPhy>(args...);
  }
}

}  // namespace

void ItemHelper::ConditionTable(TransactionBase* transaction, int id, int gameTxtID) {
  if (transaction) transaction->AddCondition<TransactionConditionTableID>(id, gameTxtID);
}

void ItemHelper::ConditionAddItem(TransactionBase* transaction, int id, int cnt, bool curValue) {
  // Only 0 counts as no change here; a negative count goes on, which TransactionAddItem would turn
  // away.
  if (!transaction || id < 1 || cnt == 0) return;

  const ItemDetail item = Resolve(id, cnt);
  // With curValue the change is already in the count: 50 owned after a gain of 20 gives 30 before.
  // Without it the count is taken as it stands.
  const int before = GameManager::GetItemCnt(id) - (curValue ? item.cnt : 0);
  if (item.itemType == ItemType::BagItem)
    return transaction->AddCondition<TransactionConditionAddItem>(id, before, cnt);

  // What is neither a bag item nor one of these four currencies gets no condition.
  switch (item.id) {
    case kDiamondId: return transaction->AddCondition<TransactionConditionAddDiamond>(before, item.cnt);
    case kGoldId: return transaction->AddCondition<TransactionConditionAddGold>(before, item.cnt);
    case kExpId: return transaction->AddCondition<TransactionConditionAddExp>(before, item.cnt);
    case kPhyId: return transaction->AddCondition<TransactionConditionAddPhy>(before, item.cnt);
  }
}

void ItemHelper::TransactionAddItem(TransactionBase* transaction, int id, int cnt, const std::string& source, bool fly,
                                    ItemFlyType flyType, bool setFlyPos, Vec3 pos) {
  if (!transaction || id < 1 || cnt < 1) return;

  const ItemDetail item = Resolve(id, cnt);
  // A buff takes only its id and whether it flies; the count, source and position are not passed
  // on.
  if (item.itemType == ItemType::Buff) {
    transaction->AddUnit<TransactionUnitAddBuff>(id, fly);
  } else if (item.itemType == ItemType::BagItem) {
    transaction->AddUnit<TransactionUnitAddItem>(id, cnt, /*hasAdd=*/false, source, fly, flyType, setFlyPos, pos);
  } else {
    AddMoneyGain(*transaction, item.id, GameManager::GetItemCnt(id), item.cnt, source, fly, flyType, setFlyPos, pos);
  }
}

void ItemHelper::TransactionAddItemCurValue(TransactionBase* transaction, int id, int cnt) {
  if (!transaction || id < 1) return;

  const ItemDetail item = Resolve(id, cnt);
  if (item.itemType == ItemType::BagItem) {
    transaction->AddUnit<TransactionUnitAddItem>(id, item.cnt, /*hasAdd=*/true);
  } else if (item.id != kExpId) {
    // With 120 owned after a gain of 20, the unit gets 100 as the count before and 20 as the
    // amount. Exp is kept out of this by the check above.
    AddMoneyGain(*transaction, item.id, GameManager::GetItemCnt(id) - item.cnt, item.cnt);
  }
}

void ItemHelper::TransactionSubItem(TransactionBase* transaction, int id, int cnt, const std::string& source) {
  if (!transaction || id < 1 || cnt < 1) return;

  const ItemDetail item = Resolve(id, cnt);
  const int owned = GameManager::GetItemCnt(id);
  // Too small a stock adds no unit and gives no sign of it. Exp passes regardless of the stock,
  // and so reaches the log message in AddMoneySpend.
  if (owned < item.cnt && id != kExpId) return;

  if (item.itemType == ItemType::BagItem) {
    transaction->AddUnit<TransactionUnitSubItem>(id, owned, item.cnt, /*hasSub=*/false, source);
  } else {
    AddMoneySpend(*transaction, id, owned, item.cnt, source);
  }
}

void ItemHelper::TransactionSubItemCurValue(TransactionBase* transaction, int id, int cnt) {
  if (!transaction || id < 1 || cnt < 1) return;

  const ItemDetail item = Resolve(id, cnt);
  // The cost has already left the count, so it is added back: 80 owned after spending 20 gives 100
  // before.
  const int before = GameManager::GetItemCnt(id) + item.cnt;
  if (item.itemType == ItemType::BagItem) {
    transaction->AddUnit<TransactionUnitSubItem>(id, before, item.cnt, /*hasSub=*/true);
  } else {
    AddMoneySpend(*transaction, id, before, item.cnt);
  }
}

void ItemHelper::TransactionItemChangeItem(TransactionBase* transaction, int id1, int cnt1, int id2, int cnt2,
                                           const std::string& source, bool fly, ItemFlyType flyType) {
  // The spending goes into the transaction ahead of the gain, and both carry the same source. The
  // gain keeps the default fly position.
  TransactionSubItem(transaction, id1, cnt1, source);
  TransactionAddItem(transaction, id2, cnt2, source, fly, flyType);
}

std::string ItemHelper::IdArrToIdstr(const std::vector<Ref<SuperItem>>& fullItemArr) {
  std::vector<std::string> ids;
  ids.reserve(fullItemArr.size());
  // Ids 3 and 7 give "3,7", and an empty list gives an empty text. The entries are read without a
  // check, so none may be null.
  for (const Ref<SuperItem>& item : fullItemArr) ids.push_back(ToText(item->ID()));
  return Join(ids, ",");
}

void ItemHelper::SellItem(int id, int cnt) {
  // From here on each method sends a transaction of its own. Ids and counts are passed on as
  // given, so any limits on them are for the transaction or the caller to keep.
  SendTransaction<TransactionSellItem>(id, cnt);
}

void ItemHelper::ItemChangeGold(int id1, int cnt1, int id2, int cnt2, const std::string& source, bool fly,
                                ItemFlyType flyType) {
  SendTransaction<TransactionItemChangeGold>(id1, cnt1, id2, cnt2, source, fly, flyType);
}

void ItemHelper::ItemChangePhy(int id1, int cnt1, int id2, int cnt2, const std::string& source, bool fly,
                               ItemFlyType flyType) {
  SendTransaction<TransactionItemChangePhy>(id1, cnt1, id2, cnt2, source, fly, flyType);
  // The event reports cnt1 as diamonds without looking at id1, so this method suits only a
  // purchase paid in diamonds. The mission and the scene are read after the transaction has been
  // sent.
  BI::Instance().TraceEvent(BIEvent::kBuyEnergy, {{"diamond_num", cnt1},
                                                  {"energy_amount", cnt2},
                                                  {"missionid", GameManager::LastMissionID()},
                                                  {"mapid", GameManager::CurSceneID()}});
}

void ItemHelper::ItemChangeSpeed(int id1, int cnt1, int id2, int cnt2, const std::string& source, bool fly,
                                 ItemFlyType flyType) {
  SendTransaction<TransactionItemChangeSpeed>(id1, cnt1, id2, cnt2, source, fly, flyType);
}

void ItemHelper::BuyBomb(int resShopID, int id1, int cnt1, int id2, int cnt2, const std::string& source, Vec3 pos) {
  SendTransaction<TransactionBuyBomb>(resShopID, id1, cnt1, id2, cnt2, source, pos);
}

void ItemHelper::FullLackItems(int useItemID, int useCnt, const std::vector<Ref<SuperItem>>& fullItemArr,
                               const std::string& source, bool fly, ItemFlyType flyType) {
  // The filled items are added to the source: "shop" with items 3 and 7 becomes "shop;3,7".
  const std::string detailedSource = source + ";" + IdArrToIdstr(fullItemArr);
  SendTransaction<TransactionFullLackItem>(useItemID, useCnt, fullItemArr, detailedSource, fly, flyType);
}

void ItemHelper::AddToMarketAndDel(const Ref<MapItemBuilding>& mb) {
  SendTransaction<TransactionAddToMarketAndDel>(mb);
}

void ItemHelper::SaveSurvey(int id1, int cnt1, bool sendAward) {
  // Sent even when sendAward is false; the flag is left for the transaction to act on.
  SendTransaction<TransactionSurveyAward>(id1, cnt1, sendAward);
}

void ItemHelper::LevelUpAddItem(const Ref<LevelUp>& levelUpData) {
  SendTransaction<TransactionLevelUpAddItem>(levelUpData);
}

void ItemHelper::AutoRecoverPhy(int cnt) {
  SendTransaction<TransactionAutoRecoverPhy>(cnt);
}

void ItemHelper::ReceiveMailAward(const std::vector<Ref<SuperItem>>& itemList) {
  // The whole list goes into one transaction, not one for each item.
  SendTransaction<TransactionReceiveMailAward>(itemList);
}

void ItemHelper::NewHandAddItem(int id, int cnt) {
  SendTransaction<TransactionNewHandAddItem>(id, cnt);
}

void ItemHelper::GMAddItem(GMTransactionType gmType, int id, int cnt, int type) {
  SendTransaction<TransactionGM>(gmType, id, cnt, type);
}

}  // namespace Tessel
