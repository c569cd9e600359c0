/*
 * Builds the transactions of a hunt's hit and of a companion's change. Each adds the unit of its
 * own module first and then the item changes, which are optional. The hunt treats its item as
 * already spent and so uses the CurValue forms, while the companion's item is still to be taken
 * and uses the plain ones. A hunt that is given a site also removes it and may put a successor in
 * its place.
 */
#include "game/transactions/mapitems/CompanionTransactions.h"

#include "game/debug/analysis/GameAnalysisUtils.h"
#include "game/events/hunting/HuntingInfoItem.h"
#include "game/events/hunting/HuntingModule.h"
#include "game/events/hunting/MapItemHunting.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/inventory/items/SuperItem.h"
#include "game/map/model/MapTypes.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/transactions/units/BlockUnits.h"

namespace Tessel {
namespace {

constexpr char kPartnerSource[] = "partner";

}  // namespace

void TransactionHunting::Init(Ref<SuperItem> useItem, const std::vector<int>& newItemList, int uid,
                              Ref<MapItemHunting> removeBuilding) {
  _useItem = std::move(useItem);
  _removeBuilding = std::move(removeBuilding);
  _uid = uid;
  // The list holds the sprite type and then the id of what the site leaves, so {type, id} has to
  // keep this order.
  _newType = static_cast<MSpriteType>(ElementOr(newItemList, 0));
  _newId = ElementOr(newItemList, 1);
}

void TransactionHunting::_initCondition() {
  if (_useItem) ItemHelper::ConditionAddItem(this, _useItem->ID(), -_useItem->Cnt(), /*curValue=*/true);
  MapItemHelper::ConditionDelMapItem(this, _removeBuilding);
}

void TransactionHunting::_initUnit() {
  AddUnit<TransactionUnitHunting>();
  if (_useItem) {
    ItemHelper::TransactionSubItemCurValue(this, _useItem->ID(), _useItem->Cnt());
    // Reports the hit under the current hunt's id, so InfoItem() must still be set when the units
    // are built. A hit without an item is not reported.
    GameAnalysisUtils::Analysis_Hunting(GameManager::GetHuntingModule().InfoItem()->id, _useItem->ID(),
                                        _useItem->Cnt());
  }
  if (!_removeBuilding) return;

  MapItemHelper::TransactionAddMapItem(this, _removeBuilding, /*isDel=*/true);
  // Only a map resource or a building is put in the site's place. With any other type, including
  // the default None, the site is just removed.
  if (_newType != MSpriteType::MapRes && _newType != MSpriteType::Building) return;

  // The new record is derived from the removed site, which _removeBuilding keeps alive until then.
  const auto record = MapItemHelper::NewSuccessorRecord(*_removeBuilding, _newType, _newId, _uid);
  MapItemHelper::TransactionAddSuccessor(this, _newType, record);
}

void TransactionPartner::Init(Ref<SuperItem> addItem, Ref<SuperItem> useItem) {
  _addItem = std::move(addItem);
  _useItem = std::move(useItem);
}

void TransactionPartner::_initCondition() {
  if (_useItem) ItemHelper::ConditionAddItem(this, _useItem->ID(), -_useItem->Cnt(), /*curValue=*/false);
}

void TransactionPartner::_initUnit() {
  AddUnit<TransactionUnitPartner>();
  if (_useItem) ItemHelper::TransactionSubItem(this, _useItem->ID(), _useItem->Cnt(), kPartnerSource);
  if (_addItem)
    ItemHelper::TransactionAddItem(this, _addItem->ID(), _addItem->Cnt(), kPartnerSource, /*fly=*/true,
                                   ItemFlyType::Normal);
}

}  // namespace Tessel
