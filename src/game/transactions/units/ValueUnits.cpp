/*
 * Changes the amount of a currency or item, or adds a buff, and writes the outcome into the save.
 * For balances, filling a unit records the signed change and the expected total, DoLogic makes the
 * change unless the caller already has, and the export writes the total. Follow corrects that
 * total when an earlier unit of the transaction touches the same item.
 */
#include "game/transactions/units/ValueUnits.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/json/JsonExporter.h"
#include "game/hud/flying/ModuleTool.h"
#include "game/inventory/buffs/BuffInfo.h"
#include "game/inventory/buffs/BuffModule.h"
#include "game/inventory/role/RoleModule.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Buff.h"
#include "game/transactions/units/TransactionGroup.h"

namespace Tessel {

void BalanceUnit::SetChange(int itemID, int curCnt, int change, bool isApplied) {
  _itemID = itemID;
  _change = change;
  _isApplied = isApplied;
  _total = curCnt + change;

  // A range test, so an id between these two counts as part of the role and must not be given to a
  // bag item. No content is passed, so the total is written at export and can still be corrected
  // until then.
  if (itemID >= kDiamondId && itemID <= kPhyId) {
    SetBlock(TransactionGroup::ROLE, TransactionBlock::ROLE_DATA);
  } else {
    SetBlock(TransactionGroup::BAG, ToText(itemID));
  }
}

// Every unit of a transaction reads its balance before any of them is applied.
void BalanceUnit::Follow(const TransactionUnitBase& earlier) {
  const auto* other = dynamic_cast<const BalanceUnit*>(&earlier);
  // With 100 gold, two units that each take 30 both start with a total of 70; following the first
  // brings the second to 40. A change already made is skipped, as it would be counted twice.
  if (other && other->_itemID == _itemID && !other->_isApplied && !other->LogicPlayed()) _total += other->_change;
}

void BalanceUnit::RefreshTotal() {
  _total = GameManager::GetItemCnt(_itemID);
}

void BalanceUnit::_exportContent(JsonExporter& buffer) const {
  switch (_itemID) {
    case kDiamondId: return buffer.ExportPrty("diamond", _total);
    case kGoldId: return buffer.ExportPrty("gold", _total);
    case kPhyId: return buffer.ExportPrty("phy", _total);
    case kExpId:
      // `_total` is not used here, so Follow and RefreshTotal do not affect what is written for
      // experience.
      buffer.ExportPrty("exp", GameManager::GetRoleModule().Exp());
      return buffer.ExportPrty("level", GameManager::GetRoleModule().Level());
    default: return buffer.ExportPrty("n", _total);
  }
}

void GainUnit::SetDisplay(std::string source, bool fly, ItemFlyType flyType, bool setFlyStartPos, Vec3 flyStartPos) {
  _source = std::move(source);
  _fly = fly;
  _flyType = flyType;
  // Otherwise the optional stays empty, which keeps "no position" apart from a position of zero.
  if (setFlyStartPos) _flyStartPos = flyStartPos;
}

void GainUnit::DoLogic() {
  if (_isApplied) return;

  // Set first, so that the position is in place when AddItem is called.
  if (_flyStartPos) ModuleTool::SetFlyStartPos(_itemID, *_flyStartPos);
  GameManager::AddItem(_itemID, _change, _source, _fly, _flyType);
}

void SpendUnit::DoLogic() {
  // A spend is stored as a negative change, so 30 spent is held as -30 and turned back to 30 here.
  if (!_isApplied) GameManager::UseItem(_itemID, -_change, _source);
}

void TransactionUnitAddItem::InitData(int itemID, int addCnt, bool hasAdd, std::string source, bool fly,
                                      ItemFlyType flyType, bool setFlyStartPos, Vec3 flyStartPos) {
  // SetChange needs the balance before the gain. If 5 were added already and the bag holds 15, it
  // gets 10 and the total is 15 again.
  SetChange(itemID, GameManager::GetItemCnt(itemID) - (hasAdd ? addCnt : 0), addCnt, hasAdd);
  SetDisplay(std::move(source), fly, flyType, setFlyStartPos, flyStartPos);
}

void TransactionUnitSubItem::InitData(int itemID, int curCnt, int subCnt, bool hasSub, std::string source) {
  // `curCnt` must be the count before the spend, even with `hasSub`, because SetChange takes
  // `subCnt` off it.
  SetChange(itemID, curCnt, -subCnt, hasSub);
  _source = std::move(source);
}

void TransactionUnitAddBuff::InitData(int buffID, bool showPop) {
  _buffID = buffID;
  _showPop = showPop;
  SetBlock(TransactionGroup::BUFF, ToText(buffID));
}

void TransactionUnitAddBuff::DoLogic() {
  GameManager::AddBuff(_buffID, /*noPop=*/!_showPop);
}

void TransactionUnitAddBuff::_exportContent(JsonExporter& buffer) const {
  const Ref<Buff> row = StaticDataFactory::findBuff(_buffID);
  // An unknown buff adds no members, so an empty object is written.
  if (!row) return;

  const Ref<BuffInfo> running = GameManager::GetBuffModule().FindBuff(_buffID);
  // A running buff gives its own end. Otherwise the end is worked out: a server time of 1000 and a
  // duration of 60 give 1060.
  const int64_t end = running ? running->BuffEndStamp() : GameManager::ServerTime() + row->getBuffDuration();
  buffer.ExportPrty("i", _buffID);
  buffer.ExportPrty("e", end);
}

}  // namespace Tessel
