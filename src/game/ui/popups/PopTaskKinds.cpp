// The kinds of popup that only hand data to a panel and open it. Tutorial steps and stories live with their features.

#include "game/events/activity/ActivityInfo.h"
#include "game/events/activity/ActivityModule.h"
#include "game/events/candy/CandyManager.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/buffs/BuffInfo.h"
#include "game/shop/discount/DiscountManager.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskPanel.h"

namespace Tessel {
namespace {

// Milliseconds for which the HUD ignores taps after a popup has appeared.
constexpr int kShortLock = 500;
constexpr int kLongLock = 1000;

UIDataModule& UIData() {
  return GameManager::GetUIDataModule();
}

// A panel still loading, such as a chart asked for just before, would come up over the task's own once loaded.
void ClearScreen() {
  UICollection::GetIns().HideAllUI(UIPanel::Main);
  UICollection::GetIns().CancelLoadingUI(UIPanel::Main);
  GameManager::ClearAllMainUIState();
}

class PopTaskLevelUp : public PopTaskPanel {
 public:
  PopTaskLevelUp()
      : PopTaskPanel(PopTaskType::TaskLevelUp, UIPanel::LevelUp,
                     "当前弹出任务是升级,但是升级界面不在，强制退出弹出任务") {}

  // The box loads the first time in a run, and the HUD shows and takes taps until it is up.
  bool FrameActive() const override { return _isLoadingBox; }

  // A panel that a tap on the HUD asked for during the load would come up over the box, which then went unseen.
  void OnFrame(int64_t /*time*/, int /*delta*/) override {
    UICollection& ui = UICollection::GetIns();
    if (!ui.IsUIShow(UIPanel::LevelUp)) return;

    _isLoadingBox = false;
    _needOpenMissionUI = _needOpenMissionUI || ui.IsUIExist(UIPanel::Mission);
    ui.HideAllUI(UIPanel::Main, /*alsoSpared=*/UIPanel::LevelUp);
    ui.CancelLoadingUI(UIPanel::Main);
  }

 private:
  void Open() override {
    _needOpenMissionUI = UICollection::GetIns().IsUIExist(UIPanel::Mission);
    ClearScreen();
    OpenPanel(/*anim=*/false);
    _isLoadingBox = UICollection::GetIns().IsUILoading(UIPanel::LevelUp);
    UIData().LockMainUI(kShortLock);
  }

  void OnDispose() override {
    if (std::exchange(_needOpenMissionUI, false)) UICollection::GetIns().OpenUI(UIPanel::Mission, /*anim=*/true);
  }

  bool _needOpenMissionUI = false;
  bool _isLoadingBox = false;
};

// obj1 and obj2 are the base and the special rewards, pstr1 their source; with pint1 = 1 they fly from pos1.
class PopTaskReward : public PopTaskPanel {
 public:
  PopTaskReward()
      : PopTaskPanel(PopTaskType::TaskReward, UIPanel::RewardShow,
                     "当前弹出任务是通用奖励,但是通用奖励界面不在，强制退出弹出任务") {}

 private:
  void Open() override {
    UIDataModule& data = UIData();
    data.BaseRewards = AsRewards(_params.obj1);
    data.SpecialRewards = AsRewards(_params.obj2);
    data.RewardFrom = _params.pstr1;
    data.RewardFlyUseStartPos = _params.pint1 == 1;
    data.RewardFlyStartPos = _params.pos1;
    OpenPanel(/*anim=*/false);
    data.LockMainUI(kShortLock);
  }
};

class PopTaskSignIn : public PopTaskPanel {
 public:
  PopTaskSignIn()
      : PopTaskPanel(PopTaskType::TaskSignIn, UIPanel::SignIn,
                     "当前弹出任务是签到,但是签到界面不在，强制退出弹出任务") {}

 private:
  void Open() override {
    ClearScreen();
    OpenPanel(/*anim=*/true);
  }
};

// obj1 is the buff.
class PopTaskBuff : public PopTaskPanel {
 public:
  PopTaskBuff()
      : PopTaskPanel(PopTaskType::TaskBuff, UIPanel::PhySave, "当前弹出任务是buff,但是buff界面不在，强制退出弹出任务") {
  }

 private:
  void Open() override {
    UIData().ClickBuffInfo = AsObject<BuffInfo>(_params.obj1);
    UIData().FirstGetBUFF = true;
    OpenPanel(/*anim=*/true);
  }
};

class PopTaskOnlineAward : public PopTaskPanel {
 public:
  PopTaskOnlineAward()
      : PopTaskPanel(PopTaskType::OnlineAward, UIPanel::OnlineAward,
                     "当前弹出任务是在线奖励,但是在线奖励界面不在，强制退出弹出任务") {}

 private:
  void Open() override { OpenPanel(/*anim=*/true); }
};

class PopTaskNotice : public PopTaskPanel {
 public:
  PopTaskNotice()
      : PopTaskPanel(PopTaskType::Notice, UIPanel::NoticePanel,
                     "当前弹出任务是公告,但是公告界面不在，强制退出弹出任务") {}

 private:
  void Open() override { OpenPanel(/*anim=*/false); }
};

// pint1 is the function; pint2 = 1 marks the season pass.
class PopTaskFunctionOpen : public PopTaskPanel {
 public:
  PopTaskFunctionOpen()
      : PopTaskPanel(PopTaskType::FunctionOpen, UIPanel::FunctionOpen,
                     "当前弹出任务是功能解锁,但是功能解锁界面不在，强制退出弹出任务") {}

 private:
  void Open() override {
    UICollection::GetIns().HideAllUI(UIPanel::Main);
    UIData().FunctionOpenID = _params.pint1;
    UIData().IsPassportOpen = _params.pint2 == 1;
    OpenPanel(/*anim=*/false);
    UIData().LockMainUI(kLongLock);
  }
};

// obj1 is the rewards.
class PopTaskMissionReward : public PopTaskPanel {
 public:
  PopTaskMissionReward()
      : PopTaskPanel(PopTaskType::MissionReward, UIPanel::MissionRewardShow,
                     "当前弹出任务是任务奖励动画,但是任务奖励动画界面不在，强制退出弹出任务") {}

 private:
  void Open() override {
    UIData().MissionRewards = AsRewards(_params.obj1);
    OpenPanel(/*anim=*/false);
  }

  // The display must be on screen: one that is still loading at a check counts as lost.
  bool IsPanelPresent() const override { return UICollection::GetIns().IsUIShow(UIPanel::MissionRewardShow); }
};

class PopTaskCandy : public PopTaskPanel {
 public:
  PopTaskCandy()
      : PopTaskPanel(PopTaskType::TaskCandy, UIPanel::Candy,
                     "当前弹出任务是糖果罐,但是糖果罐界面不在，强制退出弹出任务") {}

 private:
  void Open() override { CandyManager::Instance().OpenCandy(); }
};

class PopTaskDiscount : public PopTaskPanel {
 public:
  PopTaskDiscount()
      : PopTaskPanel(PopTaskType::TaskDiscount, UIPanel::Discount,
                     "当前弹出任务是折扣礼包,但是折扣礼包界面不在，强制退出弹出任务") {}

 private:
  void Open() override { DiscountManager::Instance().Open(); }
};

class PopTaskDiscountPro : public PopTaskPanel {
 public:
  PopTaskDiscountPro()
      : PopTaskPanel(PopTaskType::TaskDiscountPro, UIPanel::DiscountPro,
                     "当前弹出推送礼包,但是推送礼包不在，强制退出弹出任务") {}

 private:
  void Open() override { DiscountProManager::Instance().Open(); }
};

// pint1 is the activity whose leftover items are exchanged.
class PopTaskActivityChangeItem : public PopTaskPanel {
 public:
  PopTaskActivityChangeItem()
      : PopTaskPanel(PopTaskType::TaskActivityChangeItem, UIPanel::ActivityItemChange,
                     "当前弹出任务是活动兑换,但是活动兑换界面不在，强制退出弹出任务") {}

 private:
  void Open() override {
    const int id = _params.pint1;
    const Ref<ActivityInfo> activity = GameManager::GetActivityModule().FindActivityByID(id);
    if (!activity) return Refuse("要弹出活动结束兑换物品，却不存在活动，ID==");
    if (activity->State() != ActivityState::Close) return Refuse("要弹出活动结束兑换物品，活动却未结束，ID==");

    UIData().CurShowItemChangeActivityID = id;
    OpenPanel(/*anim=*/true);
  }

  void Refuse(const std::string& reason) {
    SetIsOver(true);
    Debug::LogError(reason + ToText(_params.pint1));
  }
};

const PopTaskRegistration<PopTaskLevelUp> kLevelUp(PopTaskType::TaskLevelUp);
const PopTaskRegistration<PopTaskReward> kReward(PopTaskType::TaskReward);
const PopTaskRegistration<PopTaskSignIn> kSignIn(PopTaskType::TaskSignIn);
const PopTaskRegistration<PopTaskBuff> kBuff(PopTaskType::TaskBuff);
const PopTaskRegistration<PopTaskOnlineAward> kOnlineAward(PopTaskType::OnlineAward);
const PopTaskRegistration<PopTaskNotice> kNotice(PopTaskType::Notice);
const PopTaskRegistration<PopTaskFunctionOpen> kFunctionOpen(PopTaskType::FunctionOpen);
const PopTaskRegistration<PopTaskMissionReward> kMissionReward(PopTaskType::MissionReward);
const PopTaskRegistration<PopTaskCandy> kCandy(PopTaskType::TaskCandy);
const PopTaskRegistration<PopTaskDiscount> kDiscount(PopTaskType::TaskDiscount);
const PopTaskRegistration<PopTaskDiscountPro> kDiscountPro(PopTaskType::TaskDiscountPro);
const PopTaskRegistration<PopTaskActivityChangeItem> kActivityChangeItem(PopTaskType::TaskActivityChangeItem);

}  // namespace
}  // namespace Tessel
