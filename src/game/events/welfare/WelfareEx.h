#pragma once

#include "game/Prelude.h"
#include "game/staticdata/rows/WelfareActivities.h"

namespace Tessel {

enum class ActivistsFunType { Sign = 1, OnlineAward = 2 };

// Queries on the WelfareActivities sheet: the days of the sign-in and the grades of the online rewards.
class WelfareEx {
 public:
  static std::vector<Ref<WelfareActivities>> GetListByType(ActivistsFunType funType);

  static void InitOnlineAwards();
  // The minutes of play that it takes to reach a grade from the start.
  static int CountTotalTime(int grade);

 private:
  static inline std::vector<Ref<WelfareActivities>> _onlineAwards;
};

}  // namespace Tessel
