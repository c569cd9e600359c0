#pragma once

#include <map>

#include "game/Prelude.h"

namespace Tessel {

class SuperItem;

// One entry of a stage's reward, as the Activity sheet has it.
struct ActivityReward {
  int type;
  int id;
  int count;
};

// The rewards of the Activity sheet by activity and stage. An index counts the stages from 0.
class ActivityEx {
 public:
  static void InitReward();

  static std::vector<ActivityReward> GetRewardListByActivityIDAndIndex(int activityID, int index);
  // The same for display.
  static std::vector<Ref<SuperItem>> GetSuperItemRewardListByActivityIDAndIndex(int activityID, int index);

 private:
  // By activity id and stage number.
  static inline std::map<std::pair<int, int>, std::vector<ActivityReward>> _rewardsDic;
};

}  // namespace Tessel
