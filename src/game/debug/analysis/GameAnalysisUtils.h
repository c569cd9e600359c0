#pragma once

namespace Tessel {

// Local statistics of the player's progress.
// TODO(debug)
class GameAnalysisUtils {
 public:
  static void Analysis_ClearRes(int resId, int phyCost, int cleanDur, int leftDur) {}
};

}  // namespace Tessel
