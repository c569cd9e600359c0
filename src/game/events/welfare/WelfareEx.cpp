/*
 * Filters the welfare sheet by activity type and sums online time from a list that
 * InitOnlineAwards must fill first.
 */
#include "game/events/welfare/WelfareEx.h"

#include "game/staticdata/StaticDataManager.h"

namespace Tessel {

std::vector<Ref<WelfareActivities>> WelfareEx::GetListByType(ActivistsFunType funType) {
  std::vector<Ref<WelfareActivities>> rows = StaticDataManager::getSheetDatas<WelfareActivities>();
  std::erase_if(rows, [funType](const auto& row) { return row->getFunType() != static_cast<int>(funType); });
  return rows;
}

void WelfareEx::InitOnlineAwards() {
  _onlineAwards = GetListByType(ActivistsFunType::OnlineAward);
}

int WelfareEx::CountTotalTime(int grade) {
  int minutes = 0;
  for (const Ref<WelfareActivities>& row : _onlineAwards) {
    // Each row holds only its own minutes: with 5, 10 and 15 for grades 1 to 3, grade 2 takes 15.
    if (row->getDay() <= grade) minutes += row->getParam();
  }
  return minutes;
}

}  // namespace Tessel
