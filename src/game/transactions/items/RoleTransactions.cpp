/*
 * Saves single properties of the player, strength regained over time and the awards of a new
 * level. The last two declare their gains in _initCondition and add the same gains in _initUnit,
 * while a saved property has a unit and no condition of its own.
 */
#include "game/transactions/items/RoleTransactions.h"

#include "game/debug/analysis/GameAnalysisUtils.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/role/RoleModule.h"
#include "game/staticdata/rows/LevelUp.h"
#include "game/transactions/CommonHelper.h"
#include "game/transactions/units/RoleProperties.h"

namespace Tessel {
namespace {

// Reads both columns as flat lists of id and count, the basic awards first. An odd number at the
// end is dropped: {7, 2, 9} gives only (7, 2). An id found twice stays as two entries.
std::vector<std::pair<int, int>> AwardsOf(const LevelUp& row) {
  std::vector<std::pair<int, int>> awards;
  for (const std::vector<int>* column : {&row.getBasicAwards(), &row.getAwards()}) {
    for (size_t i = 0; i + 1 < column->size(); i += 2) awards.emplace_back((*column)[i], (*column)[i + 1]);
  }
  return awards;
}

}  // namespace

void TransactionSaveRoleData::_initUnit() {
  if (_key == RoleKey::kDurability) return;

  const std::string content =
      _key == RoleKey::kNotices ? GameManager::GetRoleModule().ExportNotice() : RolePropertyContent(_key);
  // A key whose content comes out empty adds no unit, so nothing is written for it.
  if (!content.empty()) AddUnit<TransactionUnitRole>(content);
}

void TransactionAutoRecoverPhy::_initCondition() {
  // The server expects the strength twice.
  ItemHelper::ConditionAddItem(this, kPhyId, _cnt, /*curValue=*/false);
  AddCondition<TransactionConditionAddPhy>(GameManager::GetRoleModule().Phy(), _cnt);
  AddCondition<TransactionConditionTime>(GameManager::GetRoleModule().LastGetPhyTime());
}

void TransactionAutoRecoverPhy::_initUnit() {
  ItemHelper::TransactionAddItem(this, kPhyId, _cnt, "autoRecover", /*fly=*/false, ItemFlyType::Normal);
  // The time goes into the same transaction as the strength it accounts for, so neither is saved
  // without the other.
  CommonHelper::TransactionSaveRoleData(this, RoleKey::kLastGetPhyTime);
}

void TransactionLevelUpAddItem::_initCondition() {
  if (!_levelUpData) return;

  AddCondition<TransactionConditionRoleProperty>(GameManager::GetRoleModule().Level());
  AddCondition<TransactionConditionTableID>(_levelUpData->getId(), 0);
  for (const auto& [id, cnt] : AwardsOf(*_levelUpData)) ItemHelper::ConditionAddItem(this, id, cnt, /*curValue=*/false);
}

void TransactionLevelUpAddItem::_initUnit() {
  if (!_levelUpData) return;

  GameAnalysisUtils::Analysis_LevelUp();
  // Uses the same list as _initCondition, so the awards granted match those declared in number and
  // order. Each is also reported to the analysis, once for every time the units are built.
  for (const auto& [id, cnt] : AwardsOf(*_levelUpData)) {
    GameAnalysisUtils::Analysis_AddItem(/*resId=*/0, id, cnt);
    ItemHelper::TransactionAddItem(this, id, cnt, "LevelUp", /*fly=*/false, ItemFlyType::Normal);
  }
}

}  // namespace Tessel
