/*
 * Holds one order whose contents are fixed in the sheet: up to three items to deliver, the payment
 * and the customer. DeclareColumns ties the columns to the members, which the getters then expose
 * read-only. Since the board takes these rows in file order, moving a row changes when its order
 * is served.
 */
#pragma once

#include "game/staticdata/schema/AbstractStaticData.h"

namespace Tessel {

// A fixed order. The board serves these in file order before it makes up any.
class SpecialOrder final : public AbstractStaticData {
 public:
  static constexpr int DATA_TYPE = 43;
  int DataType() const override { return DATA_TYPE; }

  // [item, count], as are the next two.
  const std::vector<int>& getOrderitem1() const { return _orderitem1; }
  int getOrderitem1Count() const { return CountOf(_orderitem1); }
  int getOrderitem1(int idx) const { return ElementOf(_orderitem1, idx); }

  const std::vector<int>& getOrderitem2() const { return _orderitem2; }
  int getOrderitem2Count() const { return CountOf(_orderitem2); }
  int getOrderitem2(int idx) const { return ElementOf(_orderitem2, idx); }

  const std::vector<int>& getOrderitem3() const { return _orderitem3; }
  int getOrderitem3Count() const { return CountOf(_orderitem3); }
  int getOrderitem3(int idx) const { return ElementOf(_orderitem3, idx); }

  int getExp() const { return _exp; }
  int getGold() const { return _gold; }
  int getPhy() const { return _phy; }

  // 1: a chest order, which also pays the drops.
  int getBox() const { return _box; }

  const std::vector<int>& getDropid() const { return _dropid; }
  int getDropidCount() const { return CountOf(_dropid); }
  int getDropid(int idx) const { return ElementOf(_dropid, idx); }

  // The customer.
  int getNpcid() const { return _npcid; }

 private:
  void DeclareColumns(ColumnList& column) override {
    // Pairs, not the triples of a reward column: [1001, 5] asks for 5 of item 1001. The tag has to
    // fit this shape, so Refers::Reward would be wrong here.
    column("orderitem1", _orderitem1, Refers::ItemPairs);
    column("orderitem2", _orderitem2, Refers::ItemPairs);
    column("orderitem3", _orderitem3, Refers::ItemPairs);
    column("exp", _exp);
    column("gold", _gold);
    column("phy", _phy);
    column("box", _box);
    column("dropid", _dropid);
    column("npcid", _npcid);
  }

  std::vector<int> _orderitem1;
  std::vector<int> _orderitem2;
  std::vector<int> _orderitem3;
  int _exp = 0;
  int _gold = 0;
  int _phy = 0;
  // Starts at 0, an ordinary order; a list in dropid matters only when this is 1.
  int _box = 0;
  std::vector<int> _dropid;
  int _npcid = 0;
};

}  // namespace Tessel
