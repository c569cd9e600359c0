/*
 * Replaces and refreshes items of the loaded scene, largely in answer to events that SceneModule
 * forwards. Both replacements follow one path: find the old item through a sprite held by the UI
 * module, add a new sprite on the same cell, build an item on it, mark the old item invalid and
 * send the old and new items in a transaction. The single swap takes the new ID from the UI
 * module, the batch swap from the old item's static row. The refreshes pass a call on to the
 * matching items.
 */
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/map/model/MMapInfo.h"
#include "game/map/model/layers/MLayerInfo.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/mapitems/buildings/MapItemFlowerShip.h"
#include "game/mapitems/characters/MapItemMainPlayer.h"
#include "game/mapitems/livestock/MapItemCattle.h"
#include "game/orders/board/MapItemOrderBoard.h"
#include "game/orders/shopman/MapItemShopMan.h"
#include "game/staticdata/MapObjectEx.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/transactions/TransactionManagerNew.h"
#include "game/transactions/mapitems/MapItemTransactions.h"
#include "game/world/GameWorld.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {
namespace {

// Calls the method on the buildings of that type that are also of class Item. The cast gives null
// for another class, and such a building is skipped.
template <class Item>
void TellAll(const SceneInfo& scene, MapBuildingType type, void (Item::*method)()) {
  for (const Ref<MapItemFunc>& building : scene.FindBuildingByType(type)) {
    if (const Ref<Item> item = building.As<Item>()) (*item.*method)();
  }
}

Ref<MSpriteInfo> AddSpriteOver(const MSpriteInfo& old, int resId, bool sort) {
  return GameWorld::GetIns().AddSprite(old.SpriteType(), resId, old.RowIndex(), old.ColIndex(), /*spriteId=*/0, sort);
}

// The footprint and a margin around it.
bool IsPressedBy(const MSpriteInfo& creature, const MSpriteInfo& building) {
  // Offsets are measured from the building's own cell. With the building at row 10 and a row size
  // of 2, creature rows 9 to 13 pass; columns work the same way, and both must fit.
  const int row = creature.RowIndex() - building.RowIndex();
  const int col = creature.ColIndex() - building.ColIndex();
  return row >= -1 && row <= building.LogicRowSize() + 1 && col >= -1 && col <= building.LogicColSize() + 1;
}

}  // namespace

void SceneInfo::OperaChangeObj() {
  UIDataModule& ui = GameManager::GetUIDataModule();
  // Without a sprite, or without a building that has its ID, nothing is added, broadcast or sent.
  const Ref<MSpriteInfo> oldSprite = ui.StoryDeleteInfo;
  const Ref<MapItemBase> oldItem =
      oldSprite ? FindItemByUniqueID(oldSprite->SpriteId(), MSpriteType::Building) : nullptr;
  if (!oldItem) return;

  const Ref<MSpriteInfo> newSprite = AddSpriteOver(*oldSprite, ui.StoryNewItemId, /*sort=*/true);
  oldSprite->SetTag("");
  const Ref<MapItemBase> newItem = AddMapBuilding(newSprite);
  // Set before the broadcast, so that a listener can already read the new sprite from the UI
  // module.
  ui.GameCreateInfo = newSprite;
  oldItem->setValid(false);

  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_OPERA_CHANGE_OBJECT_NEWBACK);
  SendTransaction<TransactionOperaChangeObj>(oldItem, newItem);
}

void SceneInfo::OperaChangeObjTigger() {
  const Ref<MMapInfo> map = GameWorld::GetIns().MapData();
  // Must be paired with endImportingData below, so nothing in between may return early.
  map->beginImportingData();

  std::vector<Ref<MapItemBase>> oldItems;
  std::vector<Ref<MapItemBase>> newItems;
  // Loops over a copy, so the UI module's list may change while items are being replaced.
  for (const Ref<MSpriteInfo>& sprite : std::vector(GameManager::GetUIDataModule().BaoJiangList)) {
    const Ref<MapItemBase> oldItem = sprite ? FindItemByUniqueID(sprite->SpriteId()) : nullptr;
    const Ref<MapItemBase> newItem = oldItem ? AddSuccessor(oldItem) : nullptr;
    if (!newItem) continue;

    // The old item is given up only once its successor exists. The two lists grow together, so
    // equal indices belong to the same replacement.
    oldItem->setValid(false);
    oldItems.push_back(oldItem);
    newItems.push_back(newItem);
  }
  SendTransaction<TransactionBaoJiang>(oldItems, newItems);

  CheckAndDel();
  map->endImportingData();
  // AddSuccessor adds its sprites unsorted; this one pass orders them all after the import has
  // ended.
  map->getMainLayer()->UpdateAllUnitSortingOrder(/*staticSort=*/true);
}

// What a change point turns the item into, with the same cell and tag. Null when it stays as it is.
Ref<MapItemBase> SceneInfo::AddSuccessor(const Ref<MapItemBase>& item) {
  const MSpriteInfo& sprite = *item->MsInfo();
  if (const auto building = item.As<MapItemBuilding>()) {
    // The successor's ID is the first durability ID. It counts only for a BaoJiang building, and
    // only if the building table has a row for it.
    const int nextId = building->MapBuildingData()->getDurabilityID(0);
    if (building->FuncType() != MapBuildingType::BaoJiang || !MapObjectEx::GetMapBuildingsById(nextId)) return nullptr;

    return AddMapBuilding(AddSpriteOver(sprite, nextId, /*sort=*/false), /*init=*/false, sprite.Tag());
  }

  const auto resource = item.As<MapItemResource>();
  // An item that is neither a building nor a resource gets 0 here and is turned away by the next
  // check.
  const int nextId = resource ? resource->MapResourceData()->getCostID(0) : 0;
  if (!resource || !MapObjectEx::GetMapResourceById(nextId)) return nullptr;

  const Ref<MapItemResource> next = AddMapResource(AddSpriteOver(sprite, nextId, /*sort=*/false), sprite.Tag());
  if (next) {
    // The wear carries over: the successor starts with the durability that the old resource had
    // left.
    next->SetDurability(resource->Durability());
  } else {
    Debug::LogErrorFormat("nextResource={0}|||mr={1}__{2}", "", resource->UniqueID(), nextId);
  }
  return next;
}

void SceneInfo::RefreshOrderBoard() {
  TellAll(*this, MapBuildingType::OrderBoard, &MapItemOrderBoard::RefreshOrderBoard);
}

void SceneInfo::RefreshOrderBoardPg() {
  TellAll(*this, MapBuildingType::OrderBoard, &MapItemOrderBoard::RefreshOrderBoardpigeon);
}

void SceneInfo::RefreshPaoPao() {
  TellAll(*this, MapBuildingType::MapShopMan, &MapItemShopMan::RefreshPaoPao);
}

void SceneInfo::RefreshHuaChuan() {
  TellAll(*this, MapBuildingType::FlowerShip, &MapItemFlowerShip::RefreshHuaChuan);
}

void SceneInfo::OnNewHandHide() {
  for (const Ref<MapItemFunc>& item : _allFuncItemList) item->OnNewHandHide();
}

void SceneInfo::OnNewHandShow() {
  for (const Ref<MapItemFunc>& item : _allFuncItemList) item->OnNewHandShow();
}

void SceneInfo::RefreshResourePhyTip() {
  _allResourceList.scan(RefreshResourePhyTipScan);
}

// Returns true for other kinds of resource too, so the result does not tell whether a tip was
// refreshed.
bool SceneInfo::RefreshResourePhyTipScan(const Ref<MapItemResource>& item) {
  if (const auto resource = item.As<MapItemNormalResource>()) resource->RefreshPhyUI();
  return true;
}

// The building must have a sprite, since its position is read without a check. Creatures without
// one are passed over.
void SceneInfo::CheckPressAnimal(const Ref<MapItemFunc>& mb) {
  const auto press = [&mb](const auto& creatures) {
    for (const auto& creature : creatures) {
      if (creature->MsInfo() && IsPressedBy(*creature->MsInfo(), *mb->MsInfo())) creature->OtherBuildingPress(*mb);
    }
  };
  press(FindBuildingByType(MapBuildingType::Birds));
  press(FindBuildingByType<MapItemCattle>());
  // A copy again, so a player's reaction to the press may alter the member list during the loop.
  press(std::vector(_mainPlayers));
}

}  // namespace Tessel
