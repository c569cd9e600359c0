#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A building on sale in the market; the id is the MapBuilding's.
class Market final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 6;
  int DataType() const override { return DATA_TYPE; }

  // The tab, a MarketViewType.
  int getViewType() const { return _viewType; }

  // The player level at which each tier starts, ascending.
  const std::vector<int>& getUnlockLv() const { return _unlockLv; }
  int getUnlockLvCount() const { return CountOf(_unlockLv); }
  int getUnlockLv(int idx) const { return ElementOf(_unlockLv, idx); }

  // How many may be owned in each tier; [-1]: no limit.
  const std::vector<int>& getMaxNum() const { return _maxNum; }
  int getMaxNumCount() const { return CountOf(_maxNum); }
  int getMaxNum(int idx) const { return ElementOf(_maxNum, idx); }

  // [currency], a MoneyType.
  const std::vector<int>& getPriceType() const { return _priceType; }
  int getPriceTypeCount() const { return CountOf(_priceType); }
  int getPriceType(int idx) const { return ElementOf(_priceType, idx); }

  // Price of the next copy, by the number already owned; without a limit always the first.
  const std::vector<int>& getPrice() const { return _price; }
  int getPriceCount() const { return CountOf(_price); }
  int getPrice(int idx) const { return ElementOf(_price, idx); }

  // 1: marked as new from the start.
  int getIsNew() const { return _isNew; }

  // 1: can be sold again.
  int getCanSell() const { return _canSell; }

  // The player level from which it can be sold.
  int getSellLv() const { return _sellLv; }

  // In gold.
  int getSellPrice() const { return _sellPrice; }

  const std::string& get_desc() const { return _note; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("viewType", _viewType);
    column("unlockLv", _unlockLv);
    column("maxNum", _maxNum);
    column("priceType", _priceType);
    column("price", _price);
    column("isNew", _isNew);
    column("canSell", _canSell);
    column("sellLv", _sellLv);
    column("sellPrice", _sellPrice);
    column("_desc", _note);
  }

  int _viewType = 0;
  std::vector<int> _unlockLv;
  std::vector<int> _maxNum;
  std::vector<int> _priceType;
  std::vector<int> _price;
  int _isNew = 0;
  int _canSell = 0;
  int _sellLv = 0;
  int _sellPrice = 0;
  std::string _note;
};

}  // namespace Tessel
