#pragma once

#include "game/transactions/TransactionBase.h"

namespace Tessel {

// The saves of machines. The caller has changed the machine and the bag already.

class MapItemBase;
class MapItemProduceMachine;
class RecipePlus;

// Saves the counts of items that have been used and gained.
class TransactionSaveItems : public TransactionBase {
 public:
  using TransactionBase::TransactionBase;
  using ItemCounts = OrderedMap<int, int>;

 protected:
  void AddItemConditions();
  void AddItemUnits();

  ItemCounts _useItemDic;
  ItemCounts _addItemDic;
};

class TransactionSaveMachine : public TransactionSaveItems {
 public:
  using TransactionSaveItems::TransactionSaveItems;

  // `rp` is the recipe that the items were used for, where there is one to name.
  void Init(Ref<MapItemBase> machine, ItemCounts useItemDic, ItemCounts addItemDic, Ref<RecipePlus> rp = nullptr);

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<MapItemBase> _machine;
  Ref<RecipePlus> _rp;
};

using TransactionSaveProduceMachine = TransactionOf<TransactionCmd::SaveProduceMachine, TransactionSaveMachine>;
using TransactionSaveExchangeMachine = TransactionOf<TransactionCmd::SaveExchangeMachine, TransactionSaveMachine>;

class TransactionUnlockProduceSlot : public TransactionOf<TransactionCmd::UnlockProduceSlot> {
 public:
  void Init(Ref<MapItemProduceMachine> mpm, int id, int cnt);

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<MapItemProduceMachine> _mpm;
  int _id = 0;
  int _cnt = 0;
};

}  // namespace Tessel
