/*
 * Answers questions about item ids from the Item sheet, with the Buff sheet as a second source of
 * icons and the building queries for where an item comes from. GetActivityItems reads a table that
 * InitStaticData must have filled; the other queries look their answer up at each call.
 */
#include "game/inventory/items/ItemEx.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/resources/icons/IconEx.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Buff.h"
#include "game/staticdata/rows/Item.h"

namespace Tessel {
namespace {

constexpr int kMissionItemType = 3;

// An activity's item lists the activity, and what its leftovers are exchanged for at which rate.
constexpr int kActivityFieldCount = 3;

}  // namespace

void ItemEx::InitStaticData() {
  _activityItemDic.clear();
  for (const Ref<Item>& row : StaticDataManager::getSheetDatas<Item>()) {
    // A row with fewer than three fields is not taken for an activity's item. With fields 7, 1 and
    // 10, the item is listed under activity 7.
    if (row->getGiftDropIDsCount() >= kActivityFieldCount)
      _activityItemDic[row->getGiftDropIDs(0)].push_back(row->getId());
  }
}

std::string ItemEx::GetIconStrByID(int itemID) {
  // An item comes before a buff that has the same id.
  if (const Ref<Item> item = StaticDataFactory::findItem(itemID))
    return IconEx::GetIconPathByIconId(item->getIconPic());

  const Ref<Buff> buff = StaticDataFactory::findBuff(itemID);
  return buff ? IconEx::GetIconPathByIconId(buff->getIcon()) : "";
}

void ItemEx::SetIconSpriteByID(int itemID, Image* image, bool isOrid) {
  GameManager::SetUISprite(GetIconStrByID(itemID), image, isOrid);
}

bool ItemEx::IsMissionItem(int id) {
  const Ref<Item> row = StaticDataFactory::findItem(id);
  return row && row->getType() == kMissionItemType;
}

bool ItemEx::IsProduce(int id) {
  return !MapBuildingEx::GetItemProduceSource(id).empty();
}

bool ItemEx::IsExchange(int id) {
  return !MapBuildingEx::GetItemExchangeSource(id).empty();
}

}  // namespace Tessel
