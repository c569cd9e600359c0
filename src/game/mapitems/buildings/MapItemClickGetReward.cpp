/*
 * Handles the clicks on buildings that pay a drop. The events check that the building may still
 * pay, show the popup and then send a transaction with the drops. Both steps read BaseDropList,
 * which rolls once and keeps its result, so the player sees just what is paid. One kind stays on
 * the map, while the other is replaced and made invalid.
 */
#include "game/mapitems/buildings/MapItemClickGetReward.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/inventory/gathering/DropResult.h"
#include "game/inventory/items/ItemDetail.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MapCommon.h"
#include "game/map/model/MapTypes.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/MapRewards.h"
#include "game/mapitems/data/MapItemDataBase.h"
#include "game/mapitems/data/MapItemDataBuilding.h"
#include "game/mapitems/events/MapItemBaseEvent.h"
#include "game/mapitems/events/MapItemEventBuilding.h"
#include "game/mapitems/factories/MapBuildingFactory.h"
#include "game/staticdata/MapBuildingType.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/transactions/Transactions.h"
#include "game/transactions/mapitems/BuildingTransactions.h"

namespace Tessel {
namespace {

const BuildingKind<MapItemClickGetReward> kPaysOnce{MapBuildingType::ClickGetReward};
const BuildingKind<MapItemClickGetRewardAndChange> kPaysAndChanges{MapBuildingType::ClickGetRewardAndChange};

// The message says that the building's reward data is not configured. It serves both a missing row
// and a durabilityID column that is too short.
void LogMissingReward(int id) {
  Debug::LogError(Format("点击领奖励的建筑奖励数据没有配置！ID=={0}", id));
}

class MapItemEventClickGetReward : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override {
    const auto building = ItemAs<MapItemClickGetReward>();
    // Tests and marks in one step, so a second click stops here and neither shows nor sends the
    // reward again.
    if (!building->TryGetReward()) return;
    if (!building->MapBuildingData()) return LogMissingReward(building->ID());

    building->ShowRewardPopup();
    SendTransaction<TransactionBuildingClickGetReward>(building, building->BaseDropList());
  }
};

class MapItemEventClickGetRewardAndChange : public MapItemEventBuilding {
 public:
  using MapItemEventBuilding::MapItemEventBuilding;

 private:
  void OnClick() override {
    const auto building = ItemAs<MapItemClickGetRewardAndChange>();
    if (!building->Valid()) return;

    const Ref<MapBuilding> row = building->MapBuildingData();
    // The column needs two entries, the sprite type and the id of the replacement, and
    // AddReplacement reads both from the row without checking it.
    if (!row || row->getDurabilityIDCount() < 2) return LogMissingReward(building->ID());

    // Made before the transaction, which takes it along with the drops. It is empty when the row
    // names no id above 0.
    const Ref<MapItemBase> replacement = building->AddReplacement();
    building->ShowRewardPopup();
    SendTransaction<TransactionBuildingClickGetRewardAndChange>(building, building->BaseDropList(), replacement);
    // Closes the building to further clicks through the Valid check above.
    building->setValid(false);
  }
};

}  // namespace

// The optional tells "not rolled yet" from "rolled and empty", so an empty result is kept too and
// not rolled again. Without a row the list is empty.
const std::vector<DropItem>& MapItemRewardBuilding::BaseDropList() {
  if (!_baseDropList)
    _baseDropList = _mapBuildingData ? RollDrop(_mapBuildingData->getDurability()) : std::vector<DropItem>();
  return *_baseDropList;
}

// Buffs announce themselves.
void MapItemRewardBuilding::ShowRewardPopup() {
  if (BaseDropList().empty()) return;

  std::vector<Ref<SuperItem>> rewards;
  for (const DropItem& drop : BaseDropList()) {
    const Ref<ItemDetail> detail = GameManager::GetItemDetail(drop.ItemId(), drop.Count());
    // Read before the detail is recycled, since the object must not be used after that.
    const ItemType type = detail->itemType;
    ItemDetail::Recyle(detail);
    // Only bag items and money go into the popup. Drops of other types are still in the list that
    // the transaction gets.
    if (type != ItemType::BagItem && type != ItemType::Money) continue;

    const auto kind = type == ItemType::Money ? MissionRewardType::Money : MissionRewardType::Item;
    rewards.push_back(MakeRef<SuperItem>(kind, drop.ItemId(), drop.Count()));
  }
  ShowRewardsAt(MidPos(), std::move(rewards));
}

bool MapItemClickGetReward::TryGetReward() {
  return _data.As<MapItemDataClickGetReward>()->TryGet();
}

Ref<IMapItemEvent> MapItemClickGetReward::_initEvent() {
  return MakeRef<MapItemEventClickGetReward>(*this);
}

// The first entry of durabilityID is the sprite type and the second the static id, so {type, 301}
// puts item 301 on this cell under a new serial id. An id of 0 or less gives no replacement.
Ref<MapItemBase> MapItemClickGetRewardAndChange::AddReplacement() const {
  const auto type = static_cast<MSpriteType>(ElementOr(_mapBuildingData->getDurabilityID(), 0));
  const int id = ElementOr(_mapBuildingData->getDurabilityID(), 1);
  return id > 0 ? AddSuccessor(type, id, MapCommon::NewCustomSerialId(), /*propertyIndex=*/0) : nullptr;
}

Ref<IMapItemEvent> MapItemClickGetRewardAndChange::_initEvent() {
  return MakeRef<MapItemEventClickGetRewardAndChange>(*this);
}

}  // namespace Tessel
