#pragma once

#include "game/Prelude.h"
#include "game/shop/discountpro/DiscountProTypes.h"

namespace Tessel {

enum class DiscountProPointType { None, CheckPoint, TriggerPoint };
// Counted checks are of the first kind, the mission check of the second.
enum class DiscountProResetType { None, Login, Once };

// A check point, which may choose an offer, or a trigger point, which may show it. The checker and the trigger work on
// copies, so what a point has counted lasts only until the player leaves.
struct DiscountProPointVO {
  int ConditionCount() const { return ElementOr(conditionData, 0); }
  // The counter is never set back: once it has reached the threshold, every further event passes.
  bool AddCountIsValid(int count) { return (conditionCounter += count) >= ConditionCount(); }
  // The threshold is the most diamonds that the player may hold.
  bool CurrentDiamondIsValid() const;

  int id = 0;
  bool isValid = false;
  // Without it, a trigger point is spent by its first use.
  bool loop = false;
  DiscountProResetType resetType = DiscountProResetType::None;
  // The threshold, or the missions of the mission check.
  std::vector<int> conditionData;
  bool canOpen = true;
  int64_t conditionCounter = 0;
};

template <class Type>
using DiscountProPoints = std::map<Type, DiscountProPointVO>;

template <class Type>
DiscountProPoints<Type> ValidPoints(DiscountProPoints<Type> points) {
  std::erase_if(points, [](const auto& entry) { return !entry.second.isValid; });
  return points;
}

}  // namespace Tessel
