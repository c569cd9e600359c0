#pragma once

#include "game/Prelude.h"

namespace Tessel {

class JsonNode;

// Where the player stands in the cycle of advanced offers. Times are the server's.
struct DiscountProSaveData {
  static DiscountProSaveData FromJson(const JsonNode& record);
  std::string ToJson() const;

  // Each list as the save holds it: its ids joined by "_".
  std::string AllCheckedTask() const;
  std::string AllPackageId() const;
  void InitCheckTaskList(const std::string& text);
  void InitPackageList(const std::string& text);

  // The offer chosen last, and the same again while it runs.
  int id = 0;
  int currentId = 0;
  int64_t finishTime = 0;
  // The price that the last offers have reached.
  float lastPayPrice_B = 0;
  // `packageShowCount` at the last purchase.
  int lastPayTimes = 0;
  // Offers that ended before the player ever paid, offers bought in a row, and all that ended.
  int notPayCount = 0;
  int payCount = 0;
  int packageShowCount = 0;
  int openedFlag = 0;
  // The cool-down's seconds and its end.
  int checkCD = 0;
  int64_t checkCDFinishTime = 0;
  // Missions that have brought an offer already.
  std::vector<int> checkedTaskList;
  std::vector<int> packageIdList;
  // The ids of the points behind the running offer, for analytics.
  int checkPointIndex = 0;
  int startTriggerPointIndex = 0;
  int lastTriggerPointIndex = 0;
};

}  // namespace Tessel
