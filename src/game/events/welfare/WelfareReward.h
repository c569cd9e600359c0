#pragma once

#include "game/Prelude.h"

namespace Tessel {

class SuperItem;
class WelfareActivities;

// What one sign-in day or online grade pays, and how that is shown.
struct WelfareReward {
  explicit WelfareReward(const WelfareActivities& row);

  // The final reward is a surprise, so it comes in the reward popup. Returns whether the items should fly instead.
  bool Announce() const;

  std::string title;
  std::string icon;
  std::string countStr;
  bool isFinalDay;
  std::vector<Ref<SuperItem>> items;
};

}  // namespace Tessel
