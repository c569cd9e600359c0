/*
 * Answers questions about the festival and builds the lists that its panel draws. The static
 * getters look the activity up again on each call, so they follow its score and paid stages at
 * once. The lists are snapshots instead: they change when UpdateData rebuilds them. After a
 * rebuild, InitShowRewardList picks the stages that are due, the caller has them paid, and
 * ShowReward queues their popups.
 */
#include "game/events/flower/FlowerFestivalInfo.h"

#include "game/events/activity/ActivityEx.h"
#include "game/events/activity/ActivityInfo.h"
#include "game/events/activity/ActivityModule.h"
#include "game/events/flower/FlowerFestivalItemMissionInfo.h"
#include "game/events/flower/FlowerFestivalManager.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/missions/MissionActionBase.h"
#include "game/missions/MissionHelper.h"
#include "game/missions/MissionModule.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/rows/Activity.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/world/progress/PassData.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {
namespace {

constexpr int kTitleText = 2017;
constexpr int kStageRewardText = 2018;
constexpr int kFinalRewardText = 2019;
constexpr int kAllDoneText = 2023;

}  // namespace

// With 30 points and a current stage of 1, a stage 1 that needs 50 reads "30/50", while the other
// stages show just their own threshold.
std::string FlowerFestivalRewardItemVO::PointStr() const {
  if (index != FlowerFestivalInfo::CurrentStage()) return ToText(needPoint);
  return Format("{0}/{1}", FlowerFestivalInfo::CurrentPoint(), needPoint);
}

// Tells whether the points suffice, not whether the stage has been paid; CurrentStage tells that.
bool FlowerFestivalRewardItemVO::Completed() const {
  return FlowerFestivalManager::GetRewardComplete(needPoint);
}

Ref<ActivityInfo> FlowerFestivalInfo::FlowerActivityInfo() {
  return GameManager::GetActivityModule().FindActivityByID(FlowerFestivalManager::ActivityId());
}

Ref<Activity> FlowerFestivalInfo::FlowerActivity() {
  const Ref<ActivityInfo> activity = FlowerActivityInfo();
  return activity ? activity->ActivityData() : nullptr;
}

bool FlowerFestivalInfo::IsOpen() {
  const Ref<ActivityInfo> activity = FlowerActivityInfo();
  return activity && activity->State() == ActivityState::Open;
}

std::vector<int> FlowerFestivalInfo::Points() {
  const Ref<ActivityInfo> activity = FlowerActivityInfo();
  return activity ? activity->Thresholds() : std::vector<int>();
}

// The last threshold serves as the total, which relies on the thresholds being in rising order.
int FlowerFestivalInfo::TotalPoint() {
  if (!FlowerActivityInfo()) Debug::LogError("Points is null.");

  const std::vector<int> points = Points();
  return points.empty() ? 0 : points.back();
}

int FlowerFestivalInfo::CurrentPoint() {
  const Ref<ActivityInfo> activity = FlowerActivityInfo();
  return activity ? activity->CurScore() : 0;
}

int FlowerFestivalInfo::InitPoint() {
  const Ref<ActivityInfo> activity = FlowerActivityInfo();
  return activity ? activity->InitScore() : 0;
}

int FlowerFestivalInfo::CurrentStage() {
  const Ref<ActivityInfo> activity = FlowerActivityInfo();
  return activity ? activity->CurReceiveStage() : 0;
}

// With thresholds 20, 50 and 100, 50 points give 0.5, and 130 points are held at 1. A total of 0
// gives 0 instead of a division by zero.
float FlowerFestivalInfo::ProgressAt(int points) {
  const int total = TotalPoint();
  return total > 0 ? Clamp01(static_cast<float>(points) / static_cast<float>(total)) : 0;
}

std::string FlowerFestivalInfo::Title() {
  return Localization::Get(kTitleText);
}

std::string FlowerFestivalInfo::RewardTipsTitle() {
  return Localization::Get(kStageRewardText);
}

std::string FlowerFestivalInfo::FinalTipsTitle() {
  return Localization::Get(kFinalRewardText);
}

std::string FlowerFestivalInfo::CompleteDes() {
  return Localization::Get(kAllDoneText);
}

std::string FlowerFestivalInfo::FinalDes() {
  return Localization::Get(Options::GetIntOption(OptionId::FLOWER_FESTIVAL_FINAL_DES));
}

std::string FlowerFestivalInfo::FinalRewardIcon() {
  return Options::GetStrOption(OptionId::FLOWER_FESTIVAL_FINAL_IMG);
}

std::string FlowerFestivalInfo::RemainingTimeStr() {
  const Ref<ActivityInfo> activity = FlowerActivityInfo();
  const Ref<PassData> pass = activity ? GameManager::GetSceneModule().FindPassById(activity->GetMainMapID()) : nullptr;
  return pass ? pass->LeftTimeStr() : "";
}

// The icons must be split before the stages are built, since each stage copies its icon by index.
void FlowerFestivalInfo::UpdateData() {
  UpdateItemList();
  UpdateRewardIconList();
  UpdateRewardList();
}

void FlowerFestivalInfo::UpdateRewardIconList() {
  rewardIconList = Split(Options::GetStrOption(OptionId::FLOWER_FESTIVAL_REWARD_ICON), ';');
}

void FlowerFestivalInfo::UpdateItemList() {
  itemList.clear();
  if (!IsOpen() || FlowerActivityInfo()->AcType() != ActivityType::Flower) return;

  const MissionModule& missions = GameManager::GetMissionModule();
  const Ref<Activity> row = FlowerActivity();
  // The loop starts at 1, so the row's first map adds no missions: of three maps, the second and
  // third are searched.
  for (int i = 1; i < row->getMapIDsCount(); ++i) {
    for (const auto& mission :
         missions.GetMissionListByTypeAndSceneID(MissionType::FlowerFestival, row->getMapIDs(i))) {
      itemList.push_back(mission.As<FlowerFestivalItemMissionInfo>());
    }
  }
  // The order rests on the numeric values of MissionState, so renumbering them would reorder the
  // panel. Missions in the same state keep the order in which they were gathered.
  std::stable_sort(itemList.begin(), itemList.end(),
                   [](const auto& a, const auto& b) { return a->State() < b->State(); });
}

// Makes new stage objects, whose needAnim is false again, so InitShowRewardList has to run after
// it to mark the stages that are due. Without the activity it returns before the list is cleared.
void FlowerFestivalInfo::UpdateRewardList() {
  const Ref<ActivityInfo> activity = FlowerActivityInfo();
  if (!activity) return Debug::LogError("flower activity data is null");

  const std::vector<int>& points = activity->Thresholds();
  rewardlist.clear();
  for (int i = 0; i < Count(points); ++i) {
    const auto stage = MakeRef<FlowerFestivalRewardItemVO>();
    stage->index = i;
    stage->needPoint = points[i];
    // The threshold's share of the total sets the place on the track: 50 of 100 points lie at x =
    // 550.
    stage->pos = {ProgressAt(points[i]) * MAX_X, 0, 0};
    stage->rewardList = ActivityEx::GetSuperItemRewardListByActivityIDAndIndex(activity->ID(), i);
    stage->tipsTitle = i == Count(points) - 1 ? FinalTipsTitle() : RewardTipsTitle();
    stage->icon = ElementOr(rewardIconList, i);
    rewardlist.push_back(stage);
  }
}

// Must run before the payment, which moves CurrentStage on. With thresholds 20, 50 and 100, a
// score of 60 and a current stage of 1, stage 0 is already paid, stage 1 is noted and stage 2 is
// not yet reached. The rewards are copied, so a later rebuild of the stages doesn't take them
// away.
void FlowerFestivalInfo::InitShowRewardList() {
  _showRewardList.clear();
  for (const Ref<FlowerFestivalRewardItemVO>& stage : rewardlist) {
    if (stage->index < CurrentStage() || !stage->Completed()) continue;

    stage->needAnim = true;
    _showRewardList.push_back(stage->rewardList);
  }
}

// Queues one popup per stage. The list stays filled until the next InitShowRewardList.
void FlowerFestivalInfo::ShowReward() const {
  for (const std::vector<Ref<SuperItem>>& rewards : _showRewardList) {
    PopTaskManager::NewTask(PopTaskType::TaskReward, {.pstr1 = "FlowerFestivalReward", .obj2 = rewards});
  }
}

void FlowerFestivalInfo::AddPointForGM(int points) {
  if (const Ref<ActivityInfo> activity = FlowerActivityInfo()) activity->AddScore(points);
}

void FlowerFestivalInfo::ResetFlowerForGM() {
  const Ref<ActivityInfo> activity = FlowerActivityInfo();
  if (!activity) return;

  // The score drops to 0 before the save, because saving pays the reached stages and would
  // otherwise pay them a second time.
  activity->AddScore(-activity->CurScore());
  activity->SetReceiveStage(0);
  FlowerFestivalManager::Save();

  // Runs over a copy, since a change of state is broadcast and a listener may rebuild itemList in
  // the middle of the loop.
  for (const Ref<FlowerFestivalItemMissionInfo>& mission : std::vector(itemList)) {
    if (const Ref<MissionActionBase> action = mission->MissonAction()) action->SetCurCnt(0);
    mission->SetState(MissionState::Received);
    MissionHelper::SaveMission(mission->UniqueID());
  }
}

}  // namespace Tessel
