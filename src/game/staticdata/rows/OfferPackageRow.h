#pragma once

#include "game/staticdata/rows/RewardItems.h"
#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// The columns that the packages of both kinds of timed offer share: a store product sold with rewards of its own.
template <int kItemCount>
class OfferPackageRow : public AbstractStaticData, public RewardItems<kItemCount> {
 public:
  // The Bank product that sells it.
  const std::string& getProductId() const { return _productId; }

  int getCurrencyType() const { return _currencyType; }

  // Shown when there is no such product.
  float getPrice() const { return _price; }

  // The bonus in percent.
  int getDiscount() const { return _discount; }

  // Stands for the first reward: replaces its icon.
  const std::string& getBigIcon() const { return _bigIcon; }

  const std::string& getDes() const { return _des; }

 protected:
  // The columns that a sheet has between the bonus and the rewards.
  virtual void DeclareLeadingRewards(ColumnList& /*column*/) {}

 private:
  void DeclareColumns(ColumnList& column) final {
    column("productId", _productId);
    column("currencyType", _currencyType);
    column("price", _price);
    column("discount", _discount);
    DeclareLeadingRewards(column);
    this->DeclareItems(column);
    column("bigIcon", _bigIcon, Refers::Sprite);
    column("des", _des);
  }

  std::string _productId;
  int _currencyType = 0;
  float _price = 0;
  int _discount = 0;
  std::string _bigIcon;
  std::string _des;
};

}  // namespace Tessel
