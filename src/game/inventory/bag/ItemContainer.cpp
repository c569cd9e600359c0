/*
 * Changes the counts of one bag's entries: a gain adds to an entry or creates it, and a loss drops
 * it once nothing is left.
 */
#include "game/inventory/bag/ItemContainer.h"

#include "game/framework/log/Debug.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Item.h"

namespace Tessel {

void ItemInfo::NewItem(int id, int num, Ref<Item> row) {
  _itemId = id;
  _itemNum = num;
  _itemData = std::move(row);
}

void ItemContainer::GainItem(int id, int cnt) {
  if (_itemDic.contains(id)) return _itemDic[id].UpdateNum(cnt);

  const Ref<Item> row = StaticDataFactory::findItem(id);
  // Market storage and the dynamite box may hold ids without an item row; another bag logs such an
  // id and stays unchanged.
  if (!row && _bagType != BagType::MarketStorage && _bagType != BagType::Dynamitebox) {
    Debug::LogError(Format("添加了一个物品表不存在的ID（{0}）", id));
    return;
  }
  _itemDic[id].NewItem(id, cnt, row);
}

void ItemContainer::ExpendItem(int id, int cnt) {
  if (!_itemDic.contains(id)) return;

  _itemDic[id].UpdateNum(-cnt);
  if (GetItemNum(id) < 1) _itemDic.erase(id);
}

}  // namespace Tessel
