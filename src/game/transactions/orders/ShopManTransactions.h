// Dealings with the travelling shop keeper. Each saves the keeper's record, which holds the state of the offers.
#pragma once

#include "game/transactions/Transactions.h"

namespace Tessel {

class MapItemShopMan;
class MapShopManInfo;
class SuperItem;

class TransactionShopManInit : public TransactionOf<TransactionCmd::ShopManInit> {
 public:
  void Init(const Ref<MapItemShopMan>& shopMan) { _shopMan = shopMan; }

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<MapItemShopMan> _shopMan;
};

class TransactionShopManExchange : public TransactionOf<TransactionCmd::ShopManExchange> {
 public:
  void Init(const Ref<MapItemShopMan>& shopMan, const Ref<MapShopManInfo>& awardInfo);

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<MapItemShopMan> _shopMan;
  Ref<MapShopManInfo> _awardInfo;
};

// Saves the keeper as removed.
class TransactionShopManDrawAward : public TransactionOf<TransactionCmd::ShopManDrawAward> {
 public:
  void Init(const Ref<MapItemShopMan>& shopMan, const std::vector<Ref<SuperItem>>& awardList, int recipeID);

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<MapItemShopMan> _shopMan;
  std::vector<Ref<SuperItem>> _awardList;
  int _recipeID = 0;
};

}  // namespace Tessel
