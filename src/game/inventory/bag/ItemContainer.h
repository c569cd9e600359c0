#pragma once

#include "game/Prelude.h"
#include "game/inventory/items/ItemTypes.h"

namespace Tessel {

class Item;

// One entry of a bag.
class ItemInfo {
 public:
  void NewItem(int id, int num, Ref<Item> row);
  void UpdateNum(int delta) { _itemNum += delta; }

  int ItemId() const { return _itemId; }
  int ItemNum() const { return _itemNum; }
  // Empty for stored buildings and for bombs without a row.
  Ref<Item> ItemData() const { return _itemData; }

 private:
  int _itemId = 0;
  int _itemNum = 0;
  Ref<Item> _itemData;
};

// The items of one bag, in the order in which they were first gained. An entry goes when its count reaches 0.
class ItemContainer {
 public:
  explicit ItemContainer(BagType bagType) : _bagType(bagType) {}

  void GainItem(int id, int cnt);
  void ExpendItem(int id, int cnt);
  void Clear() { _itemDic.clear(); }

  int GetItemNum(int id) const { return ValueOr(_itemDic, id).ItemNum(); }
  // The number of entries.
  int GetAllItemNum() const { return Count(_itemDic); }
  // 0 outside the list.
  int GetItemIdByIndex(int index) const { return IsIndexOf(_itemDic, index) ? _itemDic.nth(index)->first : 0; }

 private:
  BagType _bagType;
  OrderedMap<int, ItemInfo> _itemDic;
};

}  // namespace Tessel
