// The state of the order board and of the ship.
#pragma once

#include "game/transactions/Transactions.h"

namespace Tessel {

class PlayerOrder;

// One slot of the board; a delivery also has a cost and a reward, as counts by item id.
class TransactionOrder : public TransactionOf<TransactionCmd::Order> {
 public:
  void Init(int index, const OrderedMap<int, int>& cost, const OrderedMap<int, int>& reward);

 private:
  void _initCondition() override;
  void _initUnit() override;

  int _index = 0;
  OrderedMap<int, int> _cost;
  OrderedMap<int, int> _reward;
};

// Every slot of the board.
class TransactionOrderInit : public TransactionOf<TransactionCmd::OrderInit> {
  void _initUnit() override;
};

class TransactionOrderSpeed : public TransactionOf<TransactionCmd::OrderSpeed> {
 public:
  void Init(const Ref<PlayerOrder>& curOrder, int costID, int costCnt, int64_t leftTime);

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<PlayerOrder> _curOrder;
  int _costID = 0;
  int _costCnt = 0;
  int64_t _leftTime = 0;
};

// The time goes to the server only with `needSend`.
class TransactionShipOrder : public TransactionOf<TransactionCmd::ShipOrder> {
 public:
  void Init(bool needSend, int64_t needTime);

 private:
  void _initCondition() override;
  void _initUnit() override;

  bool _needSend = false;
  int64_t _needTime = 0;
};

}  // namespace Tessel
