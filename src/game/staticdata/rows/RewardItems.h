#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "game/staticdata/schema/ColumnList.h"

namespace Tessel {

// The reward columns "item1", "item2" ... of a row, each a reward triple, with the getters of an array column. A row
// class derives from it beside its row base and declares the columns with DeclareItems where the sheet has them. A
// getter past the row's count does not compile.
template <int kCount>
class RewardItems {
  static_assert(kCount >= 1 && kCount <= 6);

 public:
  const std::vector<int>& getItem1() const { return Items<1>(); }
  int getItem1Count() const { return static_cast<int>(Items<1>().size()); }
  int getItem1(int idx) const { return ItemAt<1>(idx); }

  const std::vector<int>& getItem2() const { return Items<2>(); }
  int getItem2Count() const { return static_cast<int>(Items<2>().size()); }
  int getItem2(int idx) const { return ItemAt<2>(idx); }

  const std::vector<int>& getItem3() const { return Items<3>(); }
  int getItem3Count() const { return static_cast<int>(Items<3>().size()); }
  int getItem3(int idx) const { return ItemAt<3>(idx); }

  const std::vector<int>& getItem4() const { return Items<4>(); }
  int getItem4Count() const { return static_cast<int>(Items<4>().size()); }
  int getItem4(int idx) const { return ItemAt<4>(idx); }

  const std::vector<int>& getItem5() const { return Items<5>(); }
  int getItem5Count() const { return static_cast<int>(Items<5>().size()); }
  int getItem5(int idx) const { return ItemAt<5>(idx); }

  const std::vector<int>& getItem6() const { return Items<6>(); }
  int getItem6Count() const { return static_cast<int>(Items<6>().size()); }
  int getItem6(int idx) const { return ItemAt<6>(idx); }

 protected:
  void DeclareItems(ColumnList& column) {
    static constexpr std::array<std::string_view, 6> kNames = {"item1", "item2", "item3", "item4", "item5", "item6"};
    for (std::size_t i = 0; i < _items.size(); ++i) column(kNames[i], _items[i], Refers::Reward);
  }

 private:
  template <int n>
  const std::vector<int>& Items() const {
    static_assert(n <= kCount, "the sheet has no such column");
    return std::get<n - 1>(_items);
  }

  template <int n>
  int ItemAt(int idx) const {
    const std::vector<int>& items = Items<n>();
    return idx >= 0 && idx < static_cast<int>(items.size()) ? items[static_cast<std::size_t>(idx)] : 0;
  }

  std::array<std::vector<int>, kCount> _items;
};

}  // namespace Tessel
