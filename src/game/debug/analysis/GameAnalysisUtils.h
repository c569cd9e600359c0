#pragma once

namespace Tessel {

// Local statistics of the player's progress.
// TODO(debug)
class GameAnalysisUtils {
 public:
  static void Analysis_ClearRes(int resId, int phyCost, int cleanDur, int leftDur) {}
  static void Analysis_AcceptTask(int missionId) {}
  static void Analysis_CompleteTask(int missionId) {}
};

}  // namespace Tessel
