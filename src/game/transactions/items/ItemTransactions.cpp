/*
 * Turns sales, exchanges, refills and gifts of items into conditions and units. Init only stores
 * its arguments; _initCondition then declares the changes in count and _initUnit adds the units
 * that make them. Most classes hand both steps to ItemHelper with the same ids and counts, a
 * negative count standing for a cost in the conditions, while the units name the cost as a
 * positive one. The two steps look up rows and counts on their own, so what they read must not
 * change in between.
 */
#include "game/transactions/items/ItemTransactions.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/giftbag/GiftItemInfo.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/SuperItem.h"
#include "game/inventory/role/RoleModule.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Item.h"

namespace Tessel {
namespace {

// Also false for an empty Ref, so the loops that use it can skip such entries without a check of
// their own.
bool IsItem(const Ref<SuperItem>& entry) {
  return entry && entry->RewardType() == MissionRewardType::Item;
}

// A Cnt() of 10 and a CurCnt() of 4 give 6. The result is positive only while CurCnt() is below
// Cnt().
int Lack(SuperItem& entry) {
  return entry.Cnt() - entry.CurCnt();
}

// These two kinds are granted by id and count through ItemHelper; the others need a path of their
// own.
bool IsCounted(GiftItemInfo& gift) {
  return gift.Type() == GiftType::Item || gift.Type() == GiftType::Money;
}

}  // namespace

void ItemChangeTransaction::Init(int id1, int cnt1, int id2, int cnt2, const std::string& source, bool fly,
                                 ItemFlyType flyType) {
  _id1 = id1;
  _cnt1 = cnt1;
  _id2 = id2;
  _cnt2 = cnt2;
  _source = source;
  _fly = fly;
  _flyType = flyType;
}

void ItemChangeTransaction::_initCondition() {
  ItemHelper::ConditionAddItem(this, _id1, -_cnt1, /*curValue=*/false);
  ItemHelper::ConditionAddItem(this, _id2, _cnt2, /*curValue=*/false);
}

void ItemChangeTransaction::_initUnit() {
  ItemHelper::TransactionItemChangeItem(this, _id1, _cnt1, _id2, _cnt2, _source, _fly, _flyType);
}

void TransactionSellItem::Init(int id, int cnt) {
  _id = id;
  _cnt = cnt;
}

void TransactionSellItem::_initCondition() {
  const Ref<Item> row = StaticDataFactory::findItem(_id);
  // Without the row there is no price. _initUnit returns on the same test, so an unknown id yields
  // neither conditions nor units.
  if (!row) return;

  // The server expects the count sold as a positive number.
  AddCondition<TransactionConditionAddItem>(_id, GameManager::GetItemCnt(_id), _cnt);
  // The price is per piece: 3 pieces at a price of 5 bring 15 gold. _initUnit must arrive at the
  // same product.
  AddCondition<TransactionConditionAddGold>(GameManager::GetRoleModule().Gold(), row->getPrice() * _cnt);
}

void TransactionSellItem::_initUnit() {
  const Ref<Item> row = StaticDataFactory::findItem(_id);
  if (!row) return;

  AddUnit<TransactionUnitSubItem>(_id, GameManager::GetItemCnt(_id), _cnt, /*hasSub=*/false, "BagSell");
  AddUnit<TransactionUnitAddGold>(GameManager::GetRoleModule().Gold(), row->getPrice() * _cnt, "BagSell", /*fly=*/true,
                                  ItemFlyType::Normal);
}

void TransactionFullLackItem::Init(int useItemID, int useCnt, const std::vector<Ref<SuperItem>>& fullItemArr,
                                   const std::string& source, bool fly, ItemFlyType flyType) {
  _useItemID = useItemID;
  _useCnt = useCnt;
  _fullItemArr = fullItemArr;
  _source = source;
  _fly = fly;
  _flyType = flyType;
}

void TransactionFullLackItem::_initCondition() {
  ItemHelper::ConditionAddItem(this, _useItemID, -_useCnt, /*curValue=*/false);
  // The server expects the paying item in these too.
  for (const Ref<SuperItem>& item : _fullItemArr) {
    // Only the count comes from the listed entry; the id is that of the paying item. _initUnit
    // differs here, as it adds the entry's own id.
    if (IsItem(item)) ItemHelper::ConditionAddItem(this, _useItemID, Lack(*item), /*curValue=*/false);
  }
}

void TransactionFullLackItem::_initUnit() {
  ItemHelper::TransactionSubItem(this, _useItemID, _useCnt, _source);
  for (const Ref<SuperItem>& item : _fullItemArr) {
    // The shortfall is worked out afresh instead of being kept from _initCondition, so CurCnt()
    // has to stay unchanged until the units are built.
    if (IsItem(item)) ItemHelper::TransactionAddItem(this, item->ID(), Lack(*item), _source, _fly, _flyType);
  }
}

void TransactionBagInit::_initUnit() {
  constexpr size_t kFieldsPerItem = 3;

  const std::vector<std::string> fields = Split(Options::GetStrOption(OptionId::OP_INIT_ITEM), ';');
  // Each item takes three fields: kind, id and count. The bound drops an incomplete group at the
  // end: with 7 fields the loop runs for i = 0 and i = 3, then stops because 6 + 3 exceeds 7.
  for (size_t i = 0; i + kFieldsPerItem <= fields.size(); i += kFieldsPerItem) {
    const int kind = ParseInt(fields[i]);
    const int id = ParseInt(fields[i + 1]);
    const int cnt = ParseInt(fields[i + 2]);
    // A group with a kind outside 1 to 255, or with an id or count below 1, is skipped and the
    // rest still count. The kind is only checked here; the grant uses just the id and the count.
    if (kind <= 0 || kind > UINT8_MAX || id <= 0 || cnt <= 0) continue;

    ItemHelper::TransactionAddItem(this, id, cnt, "Baginit", /*fly=*/false, ItemFlyType::Normal);
  }
}

void TransactionNewHandAddItem::Init(int id, int cnt) {
  _id = id;
  _cnt = cnt;
}

void TransactionNewHandAddItem::_initCondition() {
  ItemHelper::ConditionAddItem(this, _id, _cnt, /*curValue=*/false);
}

void TransactionNewHandAddItem::_initUnit() {
  ItemHelper::TransactionAddItem(this, _id, _cnt, "NewHand", /*fly=*/false, ItemFlyType::Normal);
}

void TransactionGetGift::Init(const Ref<GiftItemInfo>& giftItem, const Ref<MapItemBase>& addBuilding) {
  _giftItem = giftItem;
  _addBuilding = addBuilding;
}

void TransactionGetGift::_initCondition() {
  if (IsCounted(*_giftItem)) ItemHelper::ConditionAddItem(this, _giftItem->ID(), _giftItem->Cnt(), /*curValue=*/false);
}

void TransactionGetGift::_initUnit() {
  // Added for every type of gift, because the gift box has changed even when the branches below
  // add nothing.
  AddUnit<TransactionUnitGiftBag>();
  if (IsCounted(*_giftItem)) {
    ItemHelper::TransactionAddItem(this, _giftItem->ID(), _giftItem->Cnt(), "GiftBox", /*fly=*/true,
                                   ItemFlyType::Normal);
  } else if (_giftItem->Type() == GiftType::MapRes && _addBuilding) {
    // The building stands on the map already, so only its record is written. A gift of this type
    // without a building adds nothing beyond the gift box's unit.
    MapItemHelper::TransactionAddMapItem(this, _addBuilding.Get(), /*isDel=*/false);
  }
}

}  // namespace Tessel
