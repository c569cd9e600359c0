/*
 * Sends and builds the requests for loading the ship, drawing its award and speeding it up. The
 * MapItemHelper methods start them with arguments that match each Init. Loading takes the clicked
 * box from the UI module, works out the pay once in Init, and uses that result for the conditions,
 * the units and the order log. It also changes the ship module while its units are being built,
 * and clears the clicked box at the end.
 */
#include "game/transactions/orders/ShipTransactions.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/ItemSource.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/orders/ship/MapItemShip.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MerchantShip.h"

namespace Tessel {

void MapItemHelper::ExchangeShipOrder(int useID, int useCnt, Vec3 pos1, Vec3 pos2) {
  SendTransaction<TransactionShipOrderLoad>(useID, useCnt, pos1, pos2);
}

void MapItemHelper::DrawShipOrderAward(const Ref<MapItemShip>& ship, const std::vector<Ref<SuperItem>>& awards) {
  SendTransaction<TransactionShipDrawAward>(ship, awards);
}

void MapItemHelper::ShipOrderSpeedUp(int costID, int costNum) {
  SendTransaction<TransactionShipSpeedUp>(costID, costNum);
}

void TransactionShipOrderLoad::Init(int useID, int useCnt, Vec3 pos1, Vec3 pos2) {
  _useID = useID;
  _useCnt = useCnt;
  _pos1 = pos1;
  _pos2 = pos2;
  // The box is copied now because doDataLogic resets the click to -1, and the row and column are
  // still needed for the units and the log.
  _row = GameManager::GetUIDataModule().CurClickShipOrderRow;
  _col = GameManager::GetUIDataModule().CurClickShipOrderCol;

  const Ref<SuperItem> goods = GameManager::GetShipOrderModule().GetMaterial(_col);
  if (const Ref<MerchantShip> row = goods ? StaticDataFactory::findMerchantShip(goods->ID()) : nullptr) {
    // The pay depends on the goods that the column asks for, not on what is used up, so a coupon
    // earns the same. With 4 goods at 3 experience and 20 gold each, it is 12 experience and 80
    // gold.
    _pay = Pay{.exp = row->getExp() * goods->Cnt(), .gold = row->getPrice() * goods->Cnt()};
  }
}

void TransactionShipOrderLoad::_initCondition() {
  ItemHelper::ConditionAddItem(this, _useID, -_useCnt, /*curValue=*/false);
  // Without pay only the item used is checked, and _initUnit likewise takes that item and grants
  // nothing.
  if (!_pay) return;

  ItemHelper::ConditionAddItem(this, kExpId, _pay->exp, /*curValue=*/false);
  ItemHelper::ConditionAddItem(this, kGoldId, _pay->gold, /*curValue=*/false);
}

void TransactionShipOrderLoad::_initUnit() {
  ItemHelper::TransactionSubItem(this, _useID, _useCnt, "shipOrder");

  ShipOrderModule& ship = GameManager::GetShipOrderModule();
  // The module is changed directly here, before the ship's unit is added at the end of this
  // method.
  ship.SetExchangeState(_row, ship.MaterialCnt(), _col);

  const auto pay = [this](int id, int cnt, Vec3 from) {
    ItemHelper::TransactionAddItem(this, id, cnt, ItemSource::ShipOrder, /*fly=*/true, ItemFlyType::Normal,
                                   /*setFlyPos=*/true, from);
  };
  if (_pay) {
    pay(kExpId, _pay->exp, _pos1);
    pay(kGoldId, _pay->gold, _pos2);
  }
  AddUnit<TransactionUnitShipOrder>();
}

void TransactionShipOrderLoad::doDataLogic() {
  // Row and column become one running index, with MaterialCnt as the length of a row: row 2,
  // column 1 and 3 materials give 7. Only the gold is logged, and nothing is logged for a box
  // without pay.
  if (_pay) ShipOrderModule::ChangeOrderLog(_row * GameManager::GetShipOrderModule().MaterialCnt() + _col, _pay->gold);

  // This happens with or without pay, so a later load must have a new click behind it.
  GameManager::GetUIDataModule().CurClickShipOrderRow = -1;
  GameManager::GetUIDataModule().CurClickShipOrderCol = -1;
}

void TransactionShipDrawAward::Init(const Ref<MapItemShip>& ship, const std::vector<Ref<SuperItem>>& awardList) {
  _ship = ship;
  _awardList = awardList;
}

void TransactionShipDrawAward::_initCondition() {
  MapItemHelper::ConditionUpdateMapItem(this, _ship);
  for (const Ref<SuperItem>& award : _awardList) {
    ItemHelper::ConditionAddItem(this, award->ID(), award->Cnt(), /*curValue=*/false);
  }
}

void TransactionShipDrawAward::_initUnit() {
  AddUnit<TransactionUnitShipOrder>();
  // The ship is saved as still present, next to its order state and the awards.
  MapItemHelper::TransactionAddMapItem(this, _ship, /*isDel=*/false);
  for (const Ref<SuperItem>& award : _awardList) {
    ItemHelper::TransactionAddItem(this, award->ID(), award->Cnt(), ItemSource::ShipOrder, /*fly=*/false,
                                   ItemFlyType::Normal);
  }
}

void TransactionShipSpeedUp::Init(int costID, int costNum) {
  _costID = costID;
  _costNum = costNum;
}

void TransactionShipSpeedUp::_initCondition() {
  ItemHelper::ConditionAddItem(this, _costID, -_costNum, /*curValue=*/false);
}

void TransactionShipSpeedUp::_initUnit() {
  ItemHelper::TransactionSubItem(this, _costID, _costNum, ItemSource::SHIPORDERSPEED);
  AddUnit<TransactionUnitShipOrder>();
}

}  // namespace Tessel
