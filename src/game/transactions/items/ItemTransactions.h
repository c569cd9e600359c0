// Selling, exchanging and receiving items.
#pragma once

#include "game/transactions/Transactions.h"

namespace Tessel {

class GiftItemInfo;
class MapItemBase;
class SuperItem;

// Spends `cnt1` of `id1` and gains `cnt2` of `id2`.
class ItemChangeTransaction : public TransactionBase {
 public:
  using TransactionBase::TransactionBase;

  void Init(int id1, int cnt1, int id2, int cnt2, const std::string& source, bool fly, ItemFlyType flyType);

 private:
  void _initCondition() override;
  void _initUnit() override;

  int _id1 = 0;
  int _cnt1 = 0;
  int _id2 = 0;
  int _cnt2 = 0;
  std::string _source;
  bool _fly = true;
  ItemFlyType _flyType = ItemFlyType::Normal;
};

using TransactionItemChangeGold = TransactionOf<TransactionCmd::ItemChangeGold, ItemChangeTransaction>;
using TransactionItemChangePhy = TransactionOf<TransactionCmd::ItemChangePhy, ItemChangeTransaction>;
using TransactionItemChangeSpeed = TransactionOf<TransactionCmd::ItemChangeSpeed, ItemChangeTransaction>;

// The caller has checked that the bag holds that many.
class TransactionSellItem : public TransactionOf<TransactionCmd::SellItem> {
 public:
  void Init(int id, int cnt);

 private:
  void _initCondition() override;
  void _initUnit() override;

  int _id = 0;
  int _cnt = 0;
};

// Pays `useCnt` of one item for whatever is missing of the listed ones.
class TransactionFullLackItem : public TransactionOf<TransactionCmd::FullLackItem> {
 public:
  void Init(int useItemID, int useCnt, const std::vector<Ref<SuperItem>>& fullItemArr, const std::string& source,
            bool fly, ItemFlyType flyType);

 private:
  void _initCondition() override;
  void _initUnit() override;

  int _useItemID = 0;
  int _useCnt = 0;
  std::vector<Ref<SuperItem>> _fullItemArr;
  std::string _source;
  bool _fly = false;
  ItemFlyType _flyType = ItemFlyType::Normal;
};

// Fills the bag of a new player.
class TransactionBagInit : public TransactionOf<TransactionCmd::BagInit> {
  void _initUnit() override;
};

// A reward of the tutorial.
class TransactionNewHandAddItem : public TransactionOf<TransactionCmd::NewHandAddItem> {
 public:
  void Init(int id, int cnt);

 private:
  void _initCondition() override;
  void _initUnit() override;

  int _id = 0;
  int _cnt = 0;
};

// The gift has left the gift box already. `addBuilding` is what a map-object gift has been placed as.
class TransactionGetGift : public TransactionOf<TransactionCmd::GetGift> {
 public:
  void Init(const Ref<GiftItemInfo>& giftItem, const Ref<MapItemBase>& addBuilding);

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<GiftItemInfo> _giftItem;
  Ref<MapItemBase> _addBuilding;
};

}  // namespace Tessel
