#pragma once

#include "game/events/welfare/WelfareReward.h"

namespace Tessel {

struct SignInConst {
  static constexpr int TITLE_ID = 1170;
  static constexpr int DES_ID = 1171;
  static constexpr int BTN_DES_ID = 1121;
};

struct SignInInfoItem : WelfareReward {
  explicit SignInInfoItem(const WelfareActivities& row);

  int day;
};

// The texts and the days of the sign-in.
struct SignInInfo {
  void Init();

  std::string title;
  std::string des;
  std::string btnDes;
  std::vector<SignInInfoItem> itemList;
};

}  // namespace Tessel
