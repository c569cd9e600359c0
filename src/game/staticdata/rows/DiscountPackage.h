#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A package of a Discount offer.
class DiscountPackage final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 42;
  int DataType() const override { return DATA_TYPE; }

  // The Bank product that sells it.
  const std::string& getProductId() const { return _productId; }

  int getCurrencyType() const { return _currencyType; }

  // Shown when there is no such product.
  float getPrice() const { return _price; }

  // The bonus in percent.
  int getDiscount() const { return _discount; }

  const std::vector<int>& getItem1() const { return _item1; }
  int getItem1Count() const { return CountOf(_item1); }
  int getItem1(int idx) const { return ElementOf(_item1, idx); }

  const std::vector<int>& getItem2() const { return _item2; }
  int getItem2Count() const { return CountOf(_item2); }
  int getItem2(int idx) const { return ElementOf(_item2, idx); }

  const std::vector<int>& getItem3() const { return _item3; }
  int getItem3Count() const { return CountOf(_item3); }
  int getItem3(int idx) const { return ElementOf(_item3, idx); }

  // Replaces the first reward's icon.
  const std::string& getBigIcon() const { return _bigIcon; }

  const std::string& getDes() const { return _des; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("productId", _productId);
    column("currencyType", _currencyType);
    column("price", _price);
    column("discount", _discount);
    column("item1", _item1, Refers::Reward);
    column("item2", _item2, Refers::Reward);
    column("item3", _item3, Refers::Reward);
    column("bigIcon", _bigIcon, Refers::Sprite);
    column("des", _des);
  }

  std::string _productId;
  int _currencyType = 0;
  float _price = 0;
  int _discount = 0;
  std::vector<int> _item1;
  std::vector<int> _item2;
  std::vector<int> _item3;
  std::string _bigIcon;
  std::string _des;
};

}  // namespace Tessel
