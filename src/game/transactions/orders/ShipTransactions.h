// What the merchant ship takes and pays.
#pragma once

#include "game/transactions/Transactions.h"

namespace Tessel {

class MapItemShip;
class SuperItem;

// Loads the box that was clicked last, with its goods or with a coupon. The box counts as loaded once this is prepared.
class TransactionShipOrderLoad : public TransactionOf<TransactionCmd::ShipOrderLoad> {
 public:
  // The experience flies from `pos1` and the gold from `pos2`.
  void Init(int useID, int useCnt, Vec3 pos1, Vec3 pos2);
  void doDataLogic() override;

 private:
  struct Pay {
    int exp;
    int gold;
  };

  void _initCondition() override;
  void _initUnit() override;

  int _useID = 0;
  int _useCnt = 0;
  Vec3 _pos1;
  Vec3 _pos2;
  int _row = 0;
  int _col = 0;
  // Nothing for goods without a MerchantShip row.
  std::optional<Pay> _pay;
};

// The server knows this by the command of the shop keeper's award. The ship may be empty.
class TransactionShipDrawAward : public TransactionOf<TransactionCmd::ShopManDrawAward> {
 public:
  void Init(const Ref<MapItemShip>& ship, const std::vector<Ref<SuperItem>>& awardList);

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<MapItemShip> _ship;
  std::vector<Ref<SuperItem>> _awardList;
};

class TransactionShipSpeedUp : public TransactionOf<TransactionCmd::ShipSpeedUp> {
 public:
  void Init(int costID, int costNum);

 private:
  void _initCondition() override;
  void _initUnit() override;

  int _costID = 0;
  int _costNum = 0;
};

}  // namespace Tessel
