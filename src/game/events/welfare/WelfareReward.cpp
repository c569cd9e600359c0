/*
 * Gathers the title, items, icon and count of a sheet row for display, and sends the final day's
 * items to a reward popup.
 */
#include "game/events/welfare/WelfareReward.h"

#include "game/events/signin/SignInUtils.h"
#include "game/inventory/items/SuperItem.h"
#include "game/resources/icons/IconEx.h"
#include "game/staticdata/rows/WelfareActivities.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {

WelfareReward::WelfareReward(const WelfareActivities& row)
    : title(SignInUtils::GetGameTxt(row.getTxtId())), isFinalDay(row.getIsFinalDay() == 1) {
  for (const std::vector<int>& column : {row.getItem1(), row.getItem2(), row.getItem3()}) {
    if (!column.empty()) items.push_back(MakeRef<SuperItem>(column));
  }
  // Only when the first column is filled is the front item its item; otherwise icon and count stay
  // empty.
  if (!row.getItem1().empty()) {
    icon = items.front()->Icon();
    countStr = ToText(items.front()->Cnt());
  }
  // An icon set in the row takes precedence over the item's own.
  if (row.getIcon() > 0) icon = IconEx::GetIconPathByIconId(row.getIcon());
}

bool WelfareReward::Announce() const {
  if (isFinalDay) PopTaskManager::NewTask(PopTaskType::TaskReward, {.obj2 = items});
  return !isFinalDay;
}

}  // namespace Tessel
