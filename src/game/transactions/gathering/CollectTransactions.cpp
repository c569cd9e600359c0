/*
 * Prepares the clearing of a single resource by the player and the opening of a treasure box. For
 * a resource, Init fixes the amount cleared and splits the drops into strength and other items;
 * the later steps check and record the items, the clearing and the net change in strength. A box
 * needs no such preparation and reads its drop list in both steps. Both transactions keep the
 * unique id of their object, with which doDataLogic reports the outcome.
 */
#include "game/transactions/gathering/CollectTransactions.h"

#include "game/debug/analysis/GameAnalysisUtils.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/gathering/CollectHelper.h"
#include "game/inventory/gathering/MapItemNormalResource.h"
#include "game/inventory/items/ItemDetail.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/ItemSource.h"
#include "game/map/model/MapCommon.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/mapitems/boxes/MapItemBoxResource.h"
#include "game/transactions/CommonHelper.h"
#include "game/transactions/units/RoleProperties.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {
namespace {

constexpr char kPhySource[] = "cut";

}  // namespace

void TransactionCollect::Init(const Ref<MapItemNormalResource>& mr, int curPhy, int usePhy, int cleanDur) {
  _clearing = {.resource = mr, .cleared = cleanDur};
  // The id is drawn even if only part is cleared; ResourceClearing uses it only once the clearing
  // is complete.
  if (_clearing.HasSuccessor()) _clearing.newUID = MapCommon::NewCustomSerialId();

  _curPhy = curPhy;
  _usePhy = usePhy;
  _uid = mr->UniqueID();
  // Has to come after _clearing is filled, since the share depends on the resource and the amount
  // cleared.
  ShareDrops();
}

void TransactionCollect::ShareDrops() {
  MapItemNormalResource& resource = *_clearing.resource;
  for (const DropItem& drop : resource.ShareOf(resource.BaseDropList(), _clearing.cleared, resource.Durability())) {
    // A share can come to less than one item; such a drop is left out of the checks and the
    // records.
    if (drop.Count() < 1) continue;

    const Ref<ItemDetail> detail = GameManager::GetItemDetail(drop.ItemId(), drop.Count());
    // Strength is kept apart from the items because it is set against the cost. Its amount is
    // taken from the item detail, not from the drop.
    if (detail->id == kPhyId) {
      _dropPhy = detail->cnt;
    } else {
      _drops.push_back(drop);
    }
    // Goes last in the loop, after the id and count have been read from the detail.
    ItemDetail::Recyle(detail);
  }
}

void TransactionCollect::_initCondition() {
  for (const DropItem& drop : _drops)
    ItemHelper::ConditionAddItem(this, drop.ItemId(), drop.Count(), /*curValue=*/false);
  // Checks the net change only: using 10 and gaining 3 gives -7. When both are equal the strength
  // stays as it was and no condition is needed.
  if (_dropPhy != _usePhy) AddCondition<TransactionConditionAddPhy>(_curPhy, _dropPhy - _usePhy);
  _clearing.AddConditions(*this);
}

void TransactionCollect::_initUnit() {
  const int resId = _clearing.resource->ID();
  _clearing.AddUnits(*this);
  GameAnalysisUtils::Analysis_SubItem(resId, kPhyId, _usePhy);
  for (const DropItem& drop : _drops) {
    GameAnalysisUtils::Analysis_AddItem(resId, drop.ItemId(), drop.Count(), {.phy = _usePhy});
    ItemHelper::TransactionAddItem(this, drop.ItemId(), drop.Count(), ItemSource::Drop, /*fly=*/false,
                                   ItemFlyType::Normal);
  }

  // The game is told both full amounts, such as 10 used and 3 gained, while the unit below carries
  // just the difference.
  GameManager::UseItem(kPhyId, _usePhy, kPhySource);
  GameManager::AddItem(kPhyId, _dropPhy, kPhySource, /*showAnim=*/false, ItemFlyType::Normal);
  // Both units take an amount that is not negative. Using 10 and gaining 3 subtracts 7, using 3
  // and gaining 10 adds 7, and equal amounts end in a subtraction of 0.
  if (_usePhy < _dropPhy) {
    AddUnit<TransactionUnitAddPhy>(_curPhy, _dropPhy - _usePhy);
  } else {
    AddUnit<TransactionUnitSubPhy>(_curPhy, _usePhy - _dropPhy);
  }
  CommonHelper::TransactionSaveRoleData(this, RoleKey::kDurability);
}

void TransactionCollect::doDataLogic() {
  CollectHelper::AfterCollect(Success(), _uid, MSpriteType::MapRes);
}

void TransactionGetBoxReward::_initCondition() {
  for (const DropItem& drop : _box->BaseDropList()) {
    ItemHelper::ConditionAddItem(this, drop.ItemId(), drop.Count(), /*curValue=*/false);
  }
  MapItemHelper::ConditionDelMapItem(this, _box);
}

void TransactionGetBoxReward::_initUnit() {
  // Noted here for doDataLogic, which therefore depends on this step having run.
  _uid = _box->UniqueID();
  for (const DropItem& drop : _box->BaseDropList()) {
    GameAnalysisUtils::Analysis_OpenChest(_box->ID(), drop.ItemId(), drop.Count());
    ItemHelper::TransactionAddItem(this, drop.ItemId(), drop.Count(), ItemSource::BoxReward, /*fly=*/false,
                                   ItemFlyType::Normal);
  }
  MapItemHelper::TransactionAddMapItem(this, _box, /*isDel=*/true);

  const Handle<SceneInfo> scene = _box->GetSceneInfo();
  // The pass is saved only for a box that passes its index check, in a scene that still exists and
  // has pass data.
  if (_box->CheckBoxIndex() && scene && scene->GetPassData()) AddUnit<TransactionUnitPass>(scene->GetPassData()->ID());
}

void TransactionGetBoxReward::doDataLogic() {
  CollectHelper::AfterOpenBox(Success(), _uid, MSpriteType::MapRes);
}

}  // namespace Tessel
