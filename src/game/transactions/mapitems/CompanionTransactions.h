// The transactions of hunts and of companions.
#pragma once

#include "game/map/model/MapTypes.h"
#include "game/transactions/TransactionBase.h"

namespace Tessel {

class MapItemHunting;
class SuperItem;

// `useItem` has been spent already. The last hit also names the site, and what it leaves under the sprite id `uid`.
class TransactionHunting : public TransactionOf<TransactionCmd::Hunting> {
 public:
  void Init(Ref<SuperItem> useItem, const std::vector<int>& newItemList, int uid, Ref<MapItemHunting> removeBuilding);

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<SuperItem> _useItem;
  Ref<MapItemHunting> _removeBuilding;
  int _uid = 0;
  int _newId = 0;
  MSpriteType _newType = MSpriteType::None;
};

// Either item may be empty.
class TransactionPartner : public TransactionOf<TransactionCmd::Partner> {
 public:
  void Init(Ref<SuperItem> addItem, Ref<SuperItem> useItem);

 private:
  void _initCondition() override;
  void _initUnit() override;

  Ref<SuperItem> _addItem;
  Ref<SuperItem> _useItem;
};

}  // namespace Tessel
