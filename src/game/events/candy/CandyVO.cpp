/*
 * Builds the jar's record from the options and works out its fill level and its place in the cycle
 * of open and closed windows. Changes are made to the record in place; saving and timers are left
 * to the callers.
 */
#include "game/events/candy/CandyVO.h"

#include "game/framework/util/ComUtils.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"

namespace Tessel {

CandyVO CandyVO::FromOptions() {
  CandyVO vo;
  vo.candySwitch = Options::GetIntOption(OptionId::OP_CANDY_SWITCH);
  vo.productId = Options::GetStrOption(OptionId::OP_CANDY_PRODUCTID);
  vo.openDuration = Options::GetIntOption(OptionId::OP_CANDY_OPEN_DURATION);
  vo.closeDuration = Options::GetIntOption(OptionId::OP_CANDY_CLOSE_DURATION);
  vo.limitCount = Options::GetIntOption(OptionId::OP_CANDY_LIMIT_COUNT);
  vo.unlockTaskId = Options::GetIntOption(OptionId::OP_CANDY_UNLOCK_TASK_ID);
  vo.dropItemId = Options::GetIntOption(OptionId::OP_CANDY_DROP_ITEM_ID);

  const std::vector<std::string> steps = Split(Options::GetStrOption(OptionId::OP_CANDY_STEP), ';');
  // "100;200" gives 100 and 200. With fewer than two parts both thresholds stay 0.
  if (steps.size() >= 2) {
    vo.step1 = ParseInt(steps[0]);
    vo.step2 = ParseInt(steps[1]);
  }
  return vo;
}

float CandyVO::FillAmount() const {
  // The check on `step2` avoids a division by zero.
  return step2 > 0 ? std::min(1.0f, static_cast<float>(currentProgress) / static_cast<float>(step2)) : 0;
}

std::string CandyVO::GetJarIcon() const {
  const float fill = FillAmount();
  // Adds one for each mark reached, giving 0 to 4: 150 of 200 is 0.75, hence level 3.
  const int level = (fill > 0) + (fill >= 0.5f) + (fill >= 0.75f) + (fill >= 1);
  return Format("UI/candy/candy_guan{0}", level);
}

std::string CandyVO::RemainingTimeStr() const {
  return ComUtils::SecondsToString(remainingTime);
}

void CandyVO::AddProgress(int phy) {
  // Integer halving, but at least 1: spending 5 adds 2, spending 1 adds 1, and zero or less adds
  // nothing.
  const int add = phy >= 1 ? std::max(1, phy / 2) : 0;
  currentProgress = std::min(step2, currentProgress + add);
}

void CandyVO::UpdateStateAndRemainTime(int64_t now) {
  const int total = openDuration + closeDuration;
  int64_t elapsed = now - firstOpenTime;
  // With 100 seconds open and 50 closed, 230 becomes 80: open, 20 left. Exactly 150 is kept and
  // counts as the end of the closed window.
  if (elapsed > total && total != 0) elapsed %= total;

  UpdateStateWithTs(static_cast<int>(elapsed));
}

void CandyVO::UpdateStateWithTs(int ts) {
  const int total = openDuration + closeDuration;
  if (ts <= openDuration) {
    currentState = kOpen;
    remainingTime = openDuration - ts;
  } else if (ts <= total) {
    currentState = kClosed;
    remainingTime = total - ts;
  } else {
    remainingTime = ts;
  }
}

}  // namespace Tessel
