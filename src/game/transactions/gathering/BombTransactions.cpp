/*
 * Prepares the clearing of every resource a bomb hits and the purchase of bombs in the shop. For a
 * bomb, Init works out what each target loses, adds up the drops and the strength, and marks the
 * resources as being collected. The condition and unit steps then work from those totals and
 * clearings without looking at the map again. At the end doDataLogic passes the outcome and the
 * resources to CollectHelper. Init has to run once per transaction, because its totals and
 * clearings only grow.
 */
#include "game/transactions/gathering/BombTransactions.h"

#include "game/debug/analysis/GameAnalysisUtils.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/bombs/BombEx.h"
#include "game/inventory/bombs/MapItemResBomb.h"
#include "game/inventory/gathering/CollectHelper.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/ItemSource.h"
#include "game/map/model/MapCommon.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/staticdata/rows/Bomb.h"
#include "game/transactions/CommonHelper.h"
#include "game/transactions/units/RoleProperties.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {

void TransactionBomb::Init(const BombTargets& currSceleDict, bool fly, bool isMapBomb, int bombUID,
                           const Ref<MapItemBase>& delBomb, int costID, int costNum) {
  _fly = fly;
  _isMapBomb = isMapBomb;
  _bombUID = bombUID;
  // Becomes null when the object is not a resource bomb, and stays null when none was given.
  _delBomb = delBomb.As<MapItemResBomb>();
  _costID = costID;
  _coseNum = costNum;
  for (const auto& [spriteId, durability] : currSceleDict) AddTarget(spriteId, durability);
}

void TransactionBomb::AddTarget(int spriteId, int durability) {
  const Ref<SceneInfo> scene = GameManager::GetSceneModule().CurSceneInfo();
  const auto resource = scene->FindItemByUniqueID(spriteId, MSpriteType::MapRes).As<MapItemNormalResource>();
  // The sprite may have left the scene or become invalid since the targets were chosen; it then
  // gives no drops and no clearing.
  if (!resource || !resource->Valid()) return;

  if (resource->IsCollecting) {
    // One that fades away already must not be brought back.
    if (resource->Durability() > 0) resource->SetState(MapItemState::Idle);
    return;
  }

  // The player may have cleared a part of it since the bomb chose its targets.
  ResourceClearing clearing{.resource = resource, .cleared = std::min(durability, resource->Durability())};
  // An id is drawn only if the resource goes entirely and another takes its place. Otherwise
  // newUID keeps its default and no successor is recorded.
  if (clearing.IsComplete() && clearing.HasSuccessor()) clearing.newUID = MapCommon::NewCustomSerialId();

  resource->SetLastCollectDur(clearing.cleared);
  // The drops are shared out by the part cleared of what is left now, then merged with those of
  // the other targets, so the later steps handle one combined list.
  for (const DropItem& drop : resource->ShareOf(resource->BaseDropList(), clearing.cleared, resource->Durability())) {
    DropResult::Merge(_totalDropList, drop);
  }
  // Set already in Init, so that another bomb reaching this resource meanwhile takes the branch
  // above and doesn't count it a second time.
  resource->IsCollecting = true;
  _totalPhy += clearing.cleared;
  _clearings.push_back(clearing);
  GameAnalysisUtils::Analysis_ClearRes(resource->ID(), /*phyCost=*/0, clearing.cleared,
                                       resource->Durability() - clearing.cleared);
}

// Also 0 when the selected bomb has no row. The id is looked up anew in each step, so the bomb
// selection must not change between conditions and units.
int TransactionBomb::UsedBombItem() const {
  const Ref<Bomb> row = _isMapBomb ? nullptr : BombEx::GetBombByBombId(BombEx::BombUI);
  return row ? row->getItemId() : 0;
}

void TransactionBomb::_initCondition() {
  MapItemHelper::ConditionDelMapItem(this, _delBomb);
  ItemHelper::ConditionAddItem(this, UsedBombItem(), -1, /*curValue=*/true);
  for (const DropItem& drop : _totalDropList) {
    ItemHelper::ConditionAddItem(this, drop.ItemId(), drop.Count(), /*curValue=*/false);
  }
  // A bomb without a cost adds no condition for it.
  if (_coseNum > 0) ItemHelper::ConditionAddItem(this, _costID, -_coseNum, /*curValue=*/false);
  for (const ResourceClearing& clearing : _clearings) clearing.AddConditions(*this);
}

void TransactionBomb::_initUnit() {
  MapItemHelper::TransactionAddMapItem(this, _delBomb, /*isDel=*/true);
  ItemHelper::TransactionSubItemCurValue(this, UsedBombItem(), 1);
  // Each clearing adds its own dig and map records; the drops follow from the merged list, not per
  // resource.
  for (const ResourceClearing& clearing : _clearings) clearing.AddUnits(*this);
  for (const DropItem& drop : _totalDropList) {
    GameAnalysisUtils::Analysis_AddItem(/*resId=*/0, drop.ItemId(), drop.Count());
    ItemHelper::TransactionAddItem(this, drop.ItemId(), drop.Count(), ItemSource::MapBoom, /*fly=*/false,
                                   ItemFlyType::Normal);
  }
  if (_coseNum > 0) GameAnalysisUtils::Analysis_SubItem(/*resId=*/0, _costID, _coseNum);
  ItemHelper::TransactionSubItem(this, _costID, _coseNum, ItemSource::MapBoom);
  CommonHelper::TransactionSaveRoleData(this, RoleKey::kDurability);
}

// Runs for success and failure alike and leaves it to AfterBomb to tell them apart by the flag.
// The resources are handed over because Init has marked them as being collected.
void TransactionBomb::doDataLogic() {
  std::vector<Ref<MapItemNormalResource>> resources;
  resources.reserve(_clearings.size());
  for (const ResourceClearing& clearing : _clearings) resources.push_back(clearing.resource);
  CollectHelper::AfterBomb(Success(), _totalPhy, _bombUID, _fly, _isMapBomb, resources);
}

// The first pair is the price and the second the bombs bought.
void TransactionBuyBomb::Init(int resShopID, int id1, int cnt1, int id2, int cnt2, const std::string& source,
                              Vec3 pos) {
  _resShopID = resShopID;
  _cost = {id1, cnt1};
  _bombs = {id2, cnt2};
  _source = source;
  _pos = pos;
}

void TransactionBuyBomb::_initCondition() {
  // The price is checked as a negative change and the bombs as a positive one, while the unit step
  // passes both as positive amounts.
  ItemHelper::ConditionAddItem(this, _cost.ItemId(), -_cost.Count(), /*curValue=*/false);
  ItemHelper::ConditionAddItem(this, _bombs.ItemId(), _bombs.Count(), /*curValue=*/false);
  ItemHelper::ConditionTable(this, _resShopID, 0);
}

void TransactionBuyBomb::_initUnit() {
  ItemHelper::TransactionSubItem(this, _cost.ItemId(), _cost.Count(), _source);
  ItemHelper::TransactionAddItem(this, _bombs.ItemId(), _bombs.Count(), _source, /*fly=*/true, ItemFlyType::Normal,
                                 /*setFlyPos=*/true, _pos);
}

}  // namespace Tessel
