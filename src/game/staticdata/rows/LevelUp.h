#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A player level; the id is the level.
class LevelUp final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 4;
  int DataType() const override { return DATA_TYPE; }

  // Experience to the next level; 0 or less: the last level.
  int getNeedExp() const { return _needExp; }

  // Maximum physical strength.
  int getInspiration() const { return _inspiration; }

  // Orders on the board.
  int getOrderNum() const { return _orderNum; }

  // (item, count) pairs of currencies, given on leaving this level.
  const std::vector<int>& getBasicAwards() const { return _basicAwards; }
  int getBasicAwardsCount() const { return CountOf(_basicAwards); }
  int getBasicAwards(int idx) const { return ElementOf(_basicAwards, idx); }

  // Further (item, count) pairs, listed as unlocks.
  const std::vector<int>& getAwards() const { return _awards; }
  int getAwardsCount() const { return CountOf(_awards); }
  int getAwards(int idx) const { return ElementOf(_awards, idx); }

  const std::string& get_desc() const { return _note; }

 private:
  void DeclareColumns(ColumnList& column) override {
    column("needExp", _needExp);
    column("inspiration", _inspiration);
    column("orderNum", _orderNum);
    column("basicAwards", _basicAwards, Refers::ItemPairs);
    column("awards", _awards, Refers::ItemPairs);
    column("_desc", _note);
  }

  int _needExp = 0;
  int _inspiration = 0;
  int _orderNum = 0;
  std::vector<int> _basicAwards;
  std::vector<int> _awards;
  std::string _note;
};

}  // namespace Tessel
