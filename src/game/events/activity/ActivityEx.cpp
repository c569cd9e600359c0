/*
 * Turns the flat reward lists of the Activity sheet into a lookup by activity and stage.
 * InitReward has to run first; until then the queries return empty lists.
 */
#include "game/events/activity/ActivityEx.h"

#include "game/inventory/items/SuperItem.h"
#include "game/staticdata/StaticDataManager.h"
#include "game/staticdata/rows/Activity.h"

namespace Tessel {
namespace {

// A reward is stage number, type, id and count in a row. In activity 7 the numbers 1, 2, 30, 5 are
// stored under {7, 1} as type 2, id 30, count 5.
constexpr int kNumbersPerReward = 4;

// Map resources and money keep their kind; any other type is shown as an item.
MissionRewardType DisplayKind(int type) {
  const auto kind = static_cast<MissionRewardType>(type);
  return kind == MissionRewardType::MapRes || kind == MissionRewardType::Money ? kind : MissionRewardType::Item;
}

}  // namespace

void ActivityEx::InitReward() {
  _rewardsDic.clear();
  for (const Ref<Activity>& row : StaticDataManager::getSheetDatas<Activity>()) {
    for (int at = 0; at < row->getRewardsCount(); at += kNumbersPerReward) {
      const ActivityReward reward{row->getRewards(at + 1), row->getRewards(at + 2), row->getRewards(at + 3)};
      _rewardsDic[{row->getId(), row->getRewards(at)}].push_back(reward);
    }
  }
}

// The sheet counts stages from 1, so index 0 reads stage 1.
std::vector<ActivityReward> ActivityEx::GetRewardListByActivityIDAndIndex(int activityID, int index) {
  return ValueOr(_rewardsDic, {activityID, index + 1});
}

std::vector<Ref<SuperItem>> ActivityEx::GetSuperItemRewardListByActivityIDAndIndex(int activityID, int index) {
  std::vector<Ref<SuperItem>> items;
  for (const ActivityReward& reward : GetRewardListByActivityIDAndIndex(activityID, index)) {
    items.push_back(MakeRef<SuperItem>(DisplayKind(reward.type), reward.id, reward.count));
  }
  return items;
}

}  // namespace Tessel
