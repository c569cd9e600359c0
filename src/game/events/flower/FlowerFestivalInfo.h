#pragma once

#include "game/Prelude.h"

namespace Tessel {

class Activity;
class ActivityInfo;
class FlowerFestivalItemMissionInfo;
class SuperItem;

// One reward stage on the points track.
struct FlowerFestivalRewardItemVO : Object {
  // The next stage to be paid also shows the player's points.
  std::string PointStr() const;
  bool Completed() const;

  int index = 0;
  int needPoint = 0;
  Vec3 pos = {};
  std::vector<Ref<SuperItem>> rewardList;
  std::string tipsTitle;
  // Reached since the last payment.
  bool needAnim = false;
  std::string icon;
};

// What the festival's panel shows. Its state, points and paid stages are those of its activity; without one, all are 0.
class FlowerFestivalInfo {
 public:
  // The length of the points track.
  static constexpr float MAX_X = 1100;

  static Ref<ActivityInfo> FlowerActivityInfo();
  // Its row; null without the activity.
  static Ref<Activity> FlowerActivity();
  static bool IsOpen();

  static std::vector<int> Points();
  static int TotalPoint();
  static int CurrentPoint();
  static int InitPoint();
  static int CurrentStage();
  // From 0 to 1.
  static float InitProgress() { return ProgressAt(InitPoint()); }
  static float CurrentProgress() { return ProgressAt(CurrentPoint()); }

  static std::string Title();
  static std::string RewardTipsTitle();
  static std::string FinalTipsTitle();
  static std::string CompleteDes();
  static std::string FinalDes();
  static std::string FinalRewardIcon();
  static std::string RemainingTimeStr();

  // Rebuilds the missions, the stages' icons and the stages.
  void UpdateData();

  // Notes the stages that are reached but unpaid. Their popups follow with ShowReward, after they have been paid.
  void InitShowRewardList();
  bool ShowRewardFlag() const { return !_showRewardList.empty(); }
  void ShowReward() const;

  void AddPointForGM(int points);
  // Of the missions, it resets those that were listed last.
  void ResetFlowerForGM();

  // Complete missions first, then open ones, then claimed ones.
  std::vector<Ref<FlowerFestivalItemMissionInfo>> itemList;
  std::vector<Ref<FlowerFestivalRewardItemVO>> rewardlist;
  // The stages' pictures, in their order.
  std::vector<std::string> rewardIconList;

 private:
  static float ProgressAt(int points);
  void UpdateItemList();
  void UpdateRewardIconList();
  void UpdateRewardList();

  std::vector<std::vector<Ref<SuperItem>>> _showRewardList;
};

}  // namespace Tessel
