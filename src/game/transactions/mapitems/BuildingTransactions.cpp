/*
 * Builds the transactions in which a building changes along with items or money. Those based on
 * MapChangeTransaction fill its lists of deleted, created and updated items in Init, and their
 * overrides call the base steps and add the cost or gain around them. The repair and the gift
 * building handle their map records themselves, since they may also leave a successor. Whatever
 * Init works out, such as rolled drops or the materials to take, is kept in fields, so that
 * conditions and units describe the same change.
 */
#include "game/transactions/mapitems/BuildingTransactions.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/gathering/DropResult.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MapTypes.h"
#include "game/mapitems/MapItemBase.h"
#include "game/mapitems/MapItemFunc.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/MapRewards.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/mapitems/data/MapItemDataBuilding.h"
#include "game/mapitems/gift/MapItemGiftBuilding.h"
#include "game/mapitems/repair/MapItemRepaireBuilding.h"
#include "game/missions/BuildingMissionInfo.h"
#include "game/missions/MissionActionBase.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapResource.h"
#include "game/transactions/TransactionBase.h"
#include "game/transactions/mapitems/MapItemTransactions.h"

namespace Tessel {
namespace {

// Joins the action and the building's id: "Sell_Building" and an id of 1201 give
// "Sell_Building;1201".
std::string SourceOf(std::string_view action, const MapItemBase& building) {
  return Format("{0};{1}", action, building.ID());
}

// Rolls each drop id of the resource once and appends the results without merging equal ids.
// Another call may roll something else, so the caller has to keep the list. Money needs a kind of
// its own because SuperItem carries the kind along with the id.
std::vector<Ref<SuperItem>> RollDropsOf(const MapResource& resource) {
  std::vector<Ref<SuperItem>> rewards;
  for (const int dropId : resource.getDrop()) {
    for (const DropItem& item : RollDrop(dropId)) {
      const auto kind = GameManager::IsMoney(item.ItemId()) ? MissionRewardType::Money : MissionRewardType::Item;
      rewards.push_back(MakeRef<SuperItem>(kind, item.ItemId(), item.Count()));
    }
  }
  return rewards;
}

void Grant(TransactionBase* transaction, SuperItem& reward, const std::string& source) {
  reward.TransactionAddItem(transaction, source, /*fly=*/false, ItemFlyType::Normal, /*setFlyPos=*/false, {});
}

}  // namespace

void TransactionMarketPlace::Init(int useItemID, int useCount, const Ref<MapItemFunc>& building) {
  _useItemID = useItemID;
  _useCount = useCount;
  _created = {building};
}

void TransactionMarketPlace::_initCondition() {
  // An item id of 0 means that nothing is charged, and only the new building is declared.
  // Otherwise curValue is true, as the payment has left the player's count already; _initUnit uses
  // the matching CurValue form.
  if (_useItemID != 0) ItemHelper::ConditionAddItem(this, _useItemID, -_useCount, /*curValue=*/true);
  MapChangeTransaction::_initCondition();
}

void TransactionMarketPlace::_initUnit() {
  if (_useItemID != 0) ItemHelper::TransactionSubItemCurValue(this, _useItemID, _useCount);
  MapChangeTransaction::_initUnit();
}

void TransactionSellBuilding::Init(const Ref<MapItemBuilding>& sellBuilding, Vec3 flyStartPos) {
  _sellBuilding = sellBuilding;
  _flyStartPos = flyStartPos;
  _deleted = {sellBuilding};
}

void TransactionSellBuilding::_initCondition() {
  MapChangeTransaction::_initCondition();
  ItemHelper::ConditionAddItem(this, kGoldId, _sellBuilding->SellPrice(), /*curValue=*/false);
}

void TransactionSellBuilding::_initUnit() {
  MapChangeTransaction::_initUnit();
  // The gold flies from the position given to Init, which does not depend on the building still
  // standing on the map.
  ItemHelper::TransactionAddItem(this, kGoldId, _sellBuilding->SellPrice(), SourceOf("Sell_Building", *_sellBuilding),
                                 /*fly=*/true, ItemFlyType::Drop, /*setFlyPos=*/true, _flyStartPos);
}

void TransactionAddToMarketAndDel::Init(const Ref<MapItemBuilding>& mb) {
  _mb = mb;
  _deleted = {mb};
}

void TransactionAddToMarketAndDel::_initCondition() {
  MapChangeTransaction::_initCondition();
  // The stored copy is a single item under the building's own id.
  if (_mb) ItemHelper::ConditionAddItem(this, _mb->ID(), 1, /*curValue=*/false);
}

void TransactionAddToMarketAndDel::_initUnit() {
  MapChangeTransaction::_initUnit();
  if (_mb)
    ItemHelper::TransactionAddItem(this, _mb->ID(), 1, SourceOf("recyle", *_mb), /*fly=*/true, ItemFlyType::Normal);
}

// Sorts the mission into what is paid and what is taken. Without a mission both lists and the
// successor stay empty, and only the site's removal is saved.
void TransactionRepairBuilding::Init(const Ref<MapItemRepaireBuilding>& mrp, int uid) {
  _mrp = mrp;
  _uid = uid;
  const Ref<BuildingMissionInfo> mission = mrp->CurBuildingMission();
  if (!mission) return;

  _successor = mrp->GetSuccessor();
  for (const Ref<SuperItem>& reward : mission->AllReward()) {
    // Map objects are not paid out as items. The one map item that this transaction creates is
    // _successor.
    if (reward->RewardType() != MissionRewardType::MapRes) _rewards.push_back(reward);
  }
  // The materials are collected only for a completed mission. Otherwise the list stays empty, and
  // the site is still removed and the rewards paid, but no material is taken.
  if (!mission->IsComplete()) return;

  for (const Ref<MissionActionBase>& condition : mission->AllCondation()) {
    if (condition->ActionType() == MissionActionType::Consume) _materials.push_back(condition);
  }
}

void TransactionRepairBuilding::_initCondition() {
  for (const auto& material : _materials)
    ItemHelper::ConditionAddItem(this, material->DataID(), -material->Cnt(), /*curValue=*/false);
  MapItemHelper::ConditionDelMapItem(this, _mrp);
  for (const auto& reward : _rewards)
    ItemHelper::ConditionAddItem(this, reward->ID(), reward->Cnt(), /*curValue=*/false);
  if (_successor.IsMapItem()) MapItemHelper::ConditionAddMapItem(this, _uid, _successor.id);
}

void TransactionRepairBuilding::_initUnit() {
  const std::string source = SourceOf("repairBuilding", *_mrp);
  for (const auto& material : _materials)
    ItemHelper::TransactionSubItem(this, material->DataID(), material->Cnt(), source);
  MapItemHelper::TransactionAddMapItem(this, _mrp, /*isDel=*/true);
  for (const auto& reward : _rewards) Grant(this, *reward, source);
  if (!_successor.IsMapItem()) return;

  const auto record = MapItemHelper::NewSuccessorRecord(*_mrp, _successor.type, _successor.id, _uid);
  // The successor may be a further stage of the repair, which takes over the site's index. For any
  // other kind of record As gives an empty result and there is no index to set.
  if (const auto nextStage = record.As<MapItemDataRepairBuilding>()) nextStage->SetIndex(_mrp->Index());
  MapItemHelper::TransactionAddSuccessor(this, _successor.type, record);
}

// The source is put together here from the building's id, so the later steps need only the text
// and not the building.
void ClickRewardTransaction::SetRewards(const MapItemBase& rewardBuilding, std::vector<DropItem> rewards) {
  _rewards = std::move(rewards);
  _source = SourceOf("clickGetReward", rewardBuilding);
}

void ClickRewardTransaction::_initCondition() {
  MapChangeTransaction::_initCondition();
  for (const DropItem& reward : _rewards)
    ItemHelper::ConditionAddItem(this, reward.ItemId(), reward.Count(), /*curValue=*/false);
}

void ClickRewardTransaction::_initUnit() {
  MapChangeTransaction::_initUnit();
  for (const DropItem& reward : _rewards) {
    ItemHelper::TransactionAddItem(this, reward.ItemId(), reward.Count(), _source, /*fly=*/false, ItemFlyType::Normal);
  }
}

// The building stays, so its record is updated. The variant below fills _deleted and _created
// instead; both send the same command and share the steps of ClickRewardTransaction.
void TransactionBuildingClickGetReward::Init(const Ref<MapItemBase>& rewardBuilding, std::vector<DropItem> rewards) {
  SetRewards(*rewardBuilding, std::move(rewards));
  _updated = {rewardBuilding};
}

void TransactionBuildingClickGetRewardAndChange::Init(const Ref<MapItemBase>& rewardBuilding,
                                                      std::vector<DropItem> rewards, const Ref<MapItemBase>& newItem) {
  SetRewards(*rewardBuilding, std::move(rewards));
  _deleted = {rewardBuilding};
  _created = {newItem};
}

// Settles what is paid before either step runs. No building, no gathering or no gift leaves _gifts
// empty; an ordinary gift becomes the single entry; a ResourceDrop names a MapResource row whose
// drops are rolled. If that row is not found, nothing is paid and no popup appears.
void TransactionGiftBuilding::Init(const Ref<MapItemGiftBuilding>& mg, bool gather, bool death) {
  _mg = mg;
  _death = death;
  const Ref<SuperItem> product = mg && gather ? mg->Gift() : nullptr;
  if (!product) return;

  if (product->RewardType() != MissionRewardType::ResourceDrop) {
    _gifts = {product};
  } else if (const auto resource = StaticDataFactory::findMapResource(product->ID())) {
    _gifts = RollDropsOf(*resource);
    _showsPopup = true;
  }
}

// A dying building leaves something only if both the id and the sprite id of the next one are
// above 0. It reads _mg, so callers test that first.
bool TransactionGiftBuilding::LeavesSuccessor() const {
  return _death && _mg->NextID() > 0 && _mg->NextUID() > 0;
}

void TransactionGiftBuilding::_initCondition() {
  if (!_mg) return;

  // Declared as an update even when the building dies; _death reaches the helper only in
  // _initUnit.
  MapItemHelper::ConditionUpdateMapItem(this, _mg);
  for (const auto& gift : _gifts) gift->ConditionAddItem(this);
  if (LeavesSuccessor()) MapItemHelper::ConditionAddMapItem(this, _mg->NextUID(), _mg->NextID());
}

void TransactionGiftBuilding::_initUnit() {
  if (!_mg) return;

  MapItemHelper::TransactionAddMapItem(this, _mg, _death);
  // Building the units has this visible effect, so running the step twice would show the popup
  // twice.
  if (_showsPopup) ShowRewardsAt(_mg->TopPos(), _gifts);
  for (const auto& gift : _gifts) Grant(this, *gift, SourceOf("giftBuilding", *_mg));
  if (!LeavesSuccessor()) return;

  const MSpriteType type = _mg->NextType();
  MapItemHelper::TransactionAddSuccessor(this, type,
                                         MapItemHelper::NewSuccessorRecord(*_mg, type, _mg->NextID(), _mg->NextUID()));
}

}  // namespace Tessel
