/*
 * Puts changes of map items into transactions. The building blocks at the top add conditions and
 * units to a transaction that the caller has made, while the functions at the bottom hand their
 * arguments to SendTransaction. An item that replaces another takes two calls: NewSuccessorRecord
 * fills a record from the old item's sprite, then TransactionAddSuccessor stores it and turns it
 * into text on the spot. Whatever a caller wants to change in the record has to happen between the
 * two.
 */
#include "game/mapitems/MapItemHelper.h"

#include "game/events/hunting/MapItemHunting.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/framework/log/Debug.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MapTypes.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/mapitems/data/MapItemDataBase.h"
#include "game/mapitems/factories/MapItemDataFactory.h"
#include "game/mapitems/gift/MapItemGiftBuilding.h"
#include "game/mapitems/repair/MapItemRepaireBuilding.h"
#include "game/transactions/Transactions.h"
#include "game/transactions/mapitems/BuildingTransactions.h"
#include "game/transactions/mapitems/CompanionTransactions.h"
#include "game/transactions/mapitems/MapItemTransactions.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

// The caller picks the condition type; the ids are read here, at the moment of the call. A null on
// either side adds no condition and leaves the transaction as it was.
template <class Condition>
void AddItemCondition(TransactionBase* tran, const Ref<MapItemBase>& mb) {
  if (tran && mb) tran->AddCondition<Condition>(mb->UniqueID(), mb->ID());
}

}  // namespace

void MapItemHelper::ConditionDelMapItem(TransactionBase* tran, const Ref<MapItemBase>& mb) {
  AddItemCondition<TransactionConditionDelMapItem>(tran, mb);
}

void MapItemHelper::ConditionAddMapItem(TransactionBase* tran, const Ref<MapItemBase>& mb) {
  AddItemCondition<TransactionConditionAddMapItem>(tran, mb);
}

void MapItemHelper::ConditionAddMapItem(TransactionBase* tran, int uid, int id) {
  if (tran) tran->AddCondition<TransactionConditionAddMapItem>(uid, id);
}

void MapItemHelper::ConditionUpdateMapItem(TransactionBase* tran, const Ref<MapItemBase>& mb) {
  AddItemCondition<TransactionConditionUpdateMapItem>(tran, mb);
}

void MapItemHelper::TransactionAddMapItem(TransactionBase* tran, const Ref<MapItemBase>& mb, bool isDel) {
  if (!tran || !mb) return;
  // An item without a sprite passes this test and is still added; only a sprite that carries the
  // temporary player's tag is turned away.
  if (mb->MsInfo() && mb->MsInfo()->Tag() == ModuleConst::TempMainPlayerTag) return;

  tran->AddUnit<TransactionUnitMapItem>(mb, isDel);
}

void MapItemHelper::TransactionAddMapItemCreator(TransactionBase* tran, std::string content) {
  if (tran) tran->AddUnit<TransactionUnitMapItemCreator>(std::move(content));
}

Ref<MapItemDataBase> MapItemHelper::NewSuccessorRecord(const MapItemBase& replaced, MSpriteType type, int id, int uid) {
  Ref<MapItemDataBase> record = MapItemDataFactory::CreateMapItemData(type, id);
  if (!record) {
    // Returns before the sprite is read or anything is stored, and TransactionAddSuccessor then
    // does nothing with the empty result.
    Debug::LogError(
        Format("Map item {0} is to be replaced by {1} of sprite type {2}, which has no row", replaced.ID(), id, type));
    return nullptr;
  }

  // The new item takes over cell, tag and property from the old one's sprite, so this has to be
  // called while `replaced` still has it.
  const Ref<MSpriteInfo> sprite = replaced.MsInfo();
  record->SceneID = GameManager::CurSceneID();
  record->Init(uid, sprite->RowIndex(), sprite->ColIndex());
  record->SetSaveTag(sprite->Tag());
  record->SetRow(sprite->RowIndex());
  record->SetCol(sprite->ColIndex());
  record->SetPropertyIndex(sprite->PropertyIndex());
  record->SetNewAdd();
  return record;
}

void MapItemHelper::TransactionAddSuccessor(TransactionBase* tran, MSpriteType type,
                                            const Ref<MapItemDataBase>& record) {
  if (!tran || !record) return;

  // One key serves both the scene's progress record and the exported text, so that the two name
  // the same item.
  const std::string saveKey = MapItemDataBase::SaveKeyOf(type, record->UID());
  GameManager::GetSceneModule().CurSceneInfo()->GetPassData()->AddMapItemData(saveKey, record);

  // The text is one object with the save key as its only property, as in {key: {fields}}. Both
  // objects are opened and closed here, and DoExporting writes between the inner braces.
  const Ref<JsonExporter> writer = JsonExporter::NewExporter();
  writer->BeginObject();
  writer->ExportPrtyName(saveKey);
  writer->BeginObject();
  record->DoExporting(*writer, /*forceInvaild=*/false);
  writer->EndObject();
  writer->EndObject();
  TransactionAddMapItemCreator(tran, JsonExporter::PickUpAndReclaim(writer));
}

void MapItemHelper::AutoCleanItem(const Ref<MapItemBase>& mb) {
  SendTransaction<TransactionMissionCleanItem>(mb);
}

void MapItemHelper::MapItemChangePos(const Ref<MapItemBase>& mb) {
  SendTransaction<TransactionMapItemChangePos>(mb);
}

void MapItemHelper::MarketPlace(int useItemID, int useCount, const Ref<MapItemFunc>& building) {
  SendTransaction<TransactionMarketPlace>(useItemID, useCount, building);
}

void MapItemHelper::RepairBuilding(const Ref<MapItemRepaireBuilding>& mrp, int uid) {
  SendTransaction<TransactionRepairBuilding>(mrp, uid);
}

void MapItemHelper::SaveGiftBuilding(const Ref<MapItemGiftBuilding>& mg, bool gather, bool death) {
  SendTransaction<TransactionGiftBuilding>(mg, gather, death);
}

void MapItemHelper::SaveUnlockPoint() {
  SendTransaction<TransactionSaveMapUnlockPoint>();
}

void MapItemHelper::StoryOverSaveMapItem(const OrderedSet<int>& mapItems) {
  // Without a current scene the call is dropped and nothing is queued.
  if (GameManager::GetSceneModule().CurSceneInfo()) SendTransaction<TransactionStorySaveMapItem>(mapItems);
}

void MapItemHelper::Hunting(const Ref<SuperItem>& useItem, const std::vector<int>& newItemList, int uid,
                            const Ref<MapItemHunting>& removeBuilding) {
  SendTransaction<TransactionHunting>(useItem, newItemList, uid, removeBuilding);
}

void MapItemHelper::Partner(const Ref<SuperItem>& addItem, const Ref<SuperItem>& useItem) {
  SendTransaction<TransactionPartner>(addItem, useItem);
}

}  // namespace Tessel
