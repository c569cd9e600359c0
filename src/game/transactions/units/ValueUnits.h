// The units that change one number and can apply that change themselves. A form with a `source` makes the change when
// the transaction is added; a form without one records a change that the caller has made already.
#pragma once

#include <optional>

#include "game/inventory/items/ItemTypes.h"
#include "game/transactions/units/TransactionUnitBase.h"

namespace Tessel {

// The balance of a currency or of a bag item.
class BalanceUnit : public TransactionUnitBase {
 public:
  void Follow(const TransactionUnitBase& earlier) override;
  void RefreshTotal() override;

 protected:
  void SetChange(int itemID, int curCnt, int change, bool isApplied);
  void _exportContent(JsonExporter& buffer) const override;

  int _itemID = 0;
  int _change = 0;
  bool _isApplied = false;
  std::string _source;

 private:
  int _total = 0;
};

class GainUnit : public BalanceUnit {
 public:
  void DoLogic() override;

 protected:
  void SetDisplay(std::string source, bool fly, ItemFlyType flyType, bool setFlyStartPos, Vec3 flyStartPos);

 private:
  bool _fly = false;
  ItemFlyType _flyType = ItemFlyType::Drop;
  std::optional<Vec3> _flyStartPos;
};

class SpendUnit : public BalanceUnit {
 public:
  void DoLogic() override;
};

template <int ItemId>
struct AddMoneyUnit : GainUnit {
  void InitData(int curCnt, int addCnt) { SetChange(ItemId, curCnt, addCnt, /*isApplied=*/true); }
  void InitData(int curCnt, int addCnt, std::string source, bool fly, ItemFlyType flyType, bool setFlyStartPos = false,
                Vec3 flyStartPos = {}) {
    SetChange(ItemId, curCnt, addCnt, /*isApplied=*/false);
    SetDisplay(std::move(source), fly, flyType, setFlyStartPos, flyStartPos);
  }
};

template <int ItemId>
struct SubMoneyUnit : SpendUnit {
  void InitData(int curCnt, int subCnt) { SetChange(ItemId, curCnt, -subCnt, /*isApplied=*/true); }
  // NOLINTNEXTLINE(performance-unnecessary-value-param): it is moved in, which the check misses.
  void InitData(int curCnt, int subCnt, std::string source) {
    SetChange(ItemId, curCnt, -subCnt, /*isApplied=*/false);
    _source = std::move(source);
  }
};

using TransactionUnitAddGold = AddMoneyUnit<kGoldId>;
using TransactionUnitAddDiamond = AddMoneyUnit<kDiamondId>;
using TransactionUnitAddPhy = AddMoneyUnit<kPhyId>;
// Writes the experience and the level as they are when the request is made.
using TransactionUnitAddExp = AddMoneyUnit<kExpId>;
using TransactionUnitSubGold = SubMoneyUnit<kGoldId>;
using TransactionUnitSubDiamond = SubMoneyUnit<kDiamondId>;
using TransactionUnitSubPhy = SubMoneyUnit<kPhyId>;

// With `hasAdd` or `hasSub` the bag has been changed already.
struct TransactionUnitAddItem : GainUnit {
  void InitData(int itemID, int addCnt, bool hasAdd, std::string source = {}, bool fly = false,
                ItemFlyType flyType = ItemFlyType::Normal, bool setFlyStartPos = false, Vec3 flyStartPos = {});
};

struct TransactionUnitSubItem : SpendUnit {
  void InitData(int itemID, int curCnt, int subCnt, bool hasSub, std::string source = {});
};

class TransactionUnitAddBuff : public TransactionUnitBase {
 public:
  void InitData(int buffID, bool showPop);
  void DoLogic() override;

 private:
  void _exportContent(JsonExporter& buffer) const override;

  int _buffID = 0;
  bool _showPop = false;
};

}  // namespace Tessel
