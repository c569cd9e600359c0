#pragma once

#include "game/staticdata/rows/OfferPackageRow.h"

namespace Tessel {

// A package of an advanced offer. Its main reward, shown large with the big icon, comes before the others.
class DiscountProPackage final : public OfferPackageRow<4> {
 public:
  static constexpr int DATA_TYPE = 49;
  int DataType() const override { return DATA_TYPE; }

  const std::vector<int>& getItemMain() const { return _itemMain; }
  int getItemMainCount() const { return CountOf(_itemMain); }
  int getItemMain(int idx) const { return ElementOf(_itemMain, idx); }

 private:
  void DeclareLeadingRewards(ColumnList& column) override { column("itemMain", _itemMain, Refers::Reward); }

  std::vector<int> _itemMain;
};

}  // namespace Tessel
