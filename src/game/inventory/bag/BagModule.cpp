/*
 * Keeps the player's item counts in one ItemContainer per bag type, each made when an item is
 * first added to that bag. GainItem and ExpendItem change a count and then announce it, while
 * ImportFromJson replaces everything through AddItem without events. IsServerSyned records whether
 * a saved bag has been loaded or the initial one has been requested.
 */
#include "game/inventory/bag/BagModule.h"

#include "game/framework/core/ModuleRegistration.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonNode.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/bombs/BombEx.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Item.h"
#include "game/transactions/items/ItemTransactions.h"

namespace Tessel {
namespace {

const ModuleRegistration<BagModule> kRegistration(GameModule::Bag);

// The item table comes first, so an id that also has a market row or is a bomb goes to the bag of
// its item row. An id found nowhere gives nullopt, and ImportFromJson drops it without a log.
std::optional<BagType> BagOfSavedItem(int id) {
  if (const Ref<Item> row = StaticDataFactory::findItem(id)) return static_cast<BagType>(row->getBagType());
  if (StaticDataFactory::findMarket(id)) return BagType::MarketStorage;
  if (BombEx::IsBomb(id)) return BagType::Dynamitebox;
  return std::nullopt;
}

}  // namespace

BagModule::BagModule() {
  _moduleId = GameModule::Bag;
  _needFrameUpdate = true;
  _active = true;
}

void BagModule::Dispose() {
  ClearAll();
  IsServerSyned = false;
}

bool BagModule::GainItem(BagType bagType, int itemId, int num) {
  AddItem(bagType, itemId, num);
  AnnounceChange(bagType, /*isGain=*/true);
  return true;
}

void BagModule::AddItem(BagType bagType, int itemId, int num) {
  // The first bagType is the key and the second the argument for a new container; an existing
  // container is kept.
  _itemContainerMap.try_emplace(bagType, bagType).first->second.GainItem(itemId, num);
}

bool BagModule::ExpendItem(BagType bagType, int itemId, int itemNum) {
  if (!FindContainer(bagType) || GetItemCnt(bagType, itemId) < itemNum) return false;

  // The test above has shown that the container exists, so at() does not throw.
  _itemContainerMap.at(bagType).ExpendItem(itemId, itemNum);
  AnnounceChange(bagType, /*isGain=*/false);
  return true;
}

int BagModule::GetItemCnt(BagType bagType, int itemId) const {
  const ItemContainer* container = FindContainer(bagType);
  return container ? container->GetItemNum(itemId) : 0;
}

int BagModule::GetItemCntByBagType(BagType bagType) const {
  const ItemContainer* container = FindContainer(bagType);
  return container ? container->GetAllItemNum() : 0;
}

int BagModule::GetItemIDByBagTypeAndIndex(BagType bagType, int index) const {
  const ItemContainer* container = FindContainer(bagType);
  return container ? container->GetItemIdByIndex(index) : 0;
}

void BagModule::ImportFromJson(const JsonNode* group) {
  if (!group) return;

  // Reached for an empty group too, so a save without items empties the bags and still counts as
  // synced.
  ClearAll();
  IsServerSyned = true;
  for (const Ref<JsonNode>& block : group->Children()) {
    const std::optional<int> id = TryParseInt(block->Name());
    if (!id) {
      Debug::LogError("A block of the saved bag is not named by an item id", block->Name());
      continue;
    }

    const int count = block->GetAttributeInt("n");
    const std::optional<BagType> bagType = BagOfSavedItem(*id);
    if (bagType && count > 0) AddItem(*bagType, *id, count);
  }
}

void BagModule::CheckNeedSynToServer() {
  // exchange sets the flag and returns its old value, so a second call sends nothing until Dispose
  // clears the flag.
  if (!std::exchange(IsServerSyned, true)) SendTransaction<TransactionBagInit>();
}

const ItemContainer* BagModule::FindContainer(BagType bagType) const {
  const auto found = _itemContainerMap.find(bagType);
  // Points into the map, so the result must not be kept across ClearAll.
  return found != _itemContainerMap.end() ? &found->second : nullptr;
}

void BagModule::AnnounceChange(BagType bagType, bool isGain) {
  // Set before the broadcast so that listeners can tell a gain from a loss.
  GameManager::GetUIDataModule().UpDateItemAdd = isGain;
  BroadcastData(GameEvents::EVENT_UPDATE_ITEM, static_cast<uint32_t>(bagType));
}

}  // namespace Tessel
