// The kinds of condition.
#pragma once

#include "game/transactions/conditions/TransactionConditionBase.h"

namespace Tessel {

// A condition that writes the numbers which its InitData was given.
class NumbersCondition : public TransactionConditionBase {
 protected:
  using Key = TransactionConditionKey;
  using TransactionConditionBase::TransactionConditionBase;

  void _doExport(JsonExporter& buffer) const override;

  std::vector<std::pair<const char*, int64_t>> _numbers;
};

template <TransactionConditionType Type>
struct ConditionOf : NumbersCondition {
  ConditionOf() : NumbersCondition(Type) {}
};

// `curCnt` is the balance before the action, `addCnt` the change with its sign.
template <TransactionConditionType Type>
struct MoneyCondition : ConditionOf<Type> {
  void InitData(int curCnt, int addCnt) {
    this->_numbers = {{TransactionConditionKey::CurCnt, curCnt}, {TransactionConditionKey::AddCnt, addCnt}};
  }
};

using TransactionConditionAddGold = MoneyCondition<TransactionConditionType::AddGold>;
using TransactionConditionAddDiamond = MoneyCondition<TransactionConditionType::AddDiamond>;
using TransactionConditionAddPhy = MoneyCondition<TransactionConditionType::AddPhy>;
using TransactionConditionAddExp = MoneyCondition<TransactionConditionType::AddExp>;

struct TransactionConditionAddItem : ConditionOf<TransactionConditionType::AddItem> {
  void InitData(int itemID, int curCnt, int addCnt) {
    _numbers = {{Key::ItemID, itemID}, {Key::CurCnt, curCnt}, {Key::AddCnt, addCnt}};
  }
};

// Names a map item, in the scene that is loaded when the request is written.
class MapItemCondition : public NumbersCondition {
 public:
  void InitData(int mapItemUID, int mapItemID) { _numbers = {{Key::ObjUID, mapItemUID}, {Key::ItemID, mapItemID}}; }

 protected:
  using NumbersCondition::NumbersCondition;

  void _doExport(JsonExporter& buffer) const override;
};

template <TransactionConditionType Type>
struct MapItemConditionOf : MapItemCondition {
  MapItemConditionOf() : MapItemCondition(Type) {}
};

using TransactionConditionDelMapItem = MapItemConditionOf<TransactionConditionType::DelMapItem>;
using TransactionConditionAddMapItem = MapItemConditionOf<TransactionConditionType::AddMapItem>;
using TransactionConditionUpdateMapItem = MapItemConditionOf<TransactionConditionType::UpdateMapItem>;

// The server expects the unique id under both keys.
struct TransactionConditionMission : ConditionOf<TransactionConditionType::Mission> {
  void InitData(int missionUID, int /*missionID*/) {
    _numbers = {{Key::ObjUID, missionUID}, {Key::ItemID, missionUID}};
  }
};

struct TransactionConditionTime : ConditionOf<TransactionConditionType::Time> {
  void InitData(int64_t time) { _numbers = {{Key::TimeStamp, time}}; }
};

struct TransactionConditionAwardCount : ConditionOf<TransactionConditionType::AwardCount> {
  void InitData(int curCnt) { _numbers = {{Key::CurCnt, curCnt}}; }
};

struct TransactionConditionRoleProperty : ConditionOf<TransactionConditionType::RoleProperty> {
  void InitData(int property) { _numbers = {{Key::RoleProperty, property}}; }
};

// A row of a sheet, and an index into it.
struct TransactionConditionTableID : ConditionOf<TransactionConditionType::TableID> {
  void InitData(int tableId, int gameTxtIndex) { _numbers = {{Key::TableId, tableId}, {Key::Index, gameTxtIndex}}; }
};

struct TransactionConditionIndex : ConditionOf<TransactionConditionType::Index> {
  void InitData(int index) { _numbers = {{Key::Index, index}}; }
};

}  // namespace Tessel
