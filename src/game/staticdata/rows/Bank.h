#pragma once

#include "game/staticdata/rows/RewardItems.h"
#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A product of the payment store.
class Bank final : public AbstractStaticData, public RewardItems<6> {
 public:
  static constexpr int DATA_TYPE = 34;
  int DataType() const override { return DATA_TYPE; }

  // The store's name for it; unique.
  const std::string& getProductId() const { return _productId; }

  // Shown until the store reports its own; 0: free.
  float getPrice() const { return _price; }

  // The shop page, a BankType.
  int getBankType() const { return _bankType; }

  // A BankItemType: a plain product gives mainItem, a package also item1 to item6.
  int getItemType() const { return _itemType; }

  // Purchases a cycle; -1: no limit.
  int getLimitCount() const { return _limitCount; }

  // The time of day at which the count resets, as "hh-mm-ss".
  const std::string& getRefreshTime() const { return _refreshTime; }

  // Days of a cycle.
  int getCircleTime() const { return _circleTime; }

  const std::vector<int>& getMainItem() const { return _mainItem; }
  int getMainItemCount() const { return CountOf(_mainItem); }
  int getMainItem(int idx) const { return ElementOf(_mainItem, idx); }

  int getTitle() const { return _title; }
  const std::string& getItemIcon() const { return _itemIcon; }
  const std::string& getDes() const { return _des; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("productId", _productId);
    column("price", _price);
    column("bankType", _bankType);
    column("itemType", _itemType);
    column("limitCount", _limitCount);
    column("refreshTime", _refreshTime);
    column("circleTime", _circleTime);
    column("mainItem", _mainItem, Refers::Reward);
    DeclareItems(column);
    column("title", _title, Refers::Text);
    column("itemIcon", _itemIcon, Refers::Sprite);
    column("des", _des);
  }

  std::string _productId;
  float _price = 0;
  int _bankType = 0;
  int _itemType = 0;
  int _limitCount = 0;
  std::string _refreshTime;
  int _circleTime = 0;
  std::vector<int> _mainItem;
  int _title = 0;
  std::string _itemIcon;
  std::string _des;
};

}  // namespace Tessel
