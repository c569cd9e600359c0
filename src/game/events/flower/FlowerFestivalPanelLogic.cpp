/*
 * Draws the festival from the lists that were rebuilt before it opened, and redraws it when a
 * mission completes. A redraw notes the due stages, pays them, then fills the rows, the stage
 * icons and the bar; the popups wait for the end of the bar's tween. Filling the rows claims
 * missions, which broadcasts back into this panel, so the handlers and loops are built to bear
 * that. Changes of a mission's count take a shorter way and touch just its row.
 */
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/events/flower/FlowerFestivalItemLogic.h"
#include "game/events/flower/FlowerFestivalItemMissionInfo.h"
#include "game/events/flower/FlowerFestivalManager.h"
#include "game/events/flower/FlowerFestivalRewardItemLogic.h"
#include "game/events/flower/FlowerFestivalTips.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/XTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/missions/MissionModule.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

constexpr float kBarSeconds = 1.5f;
// A bar this close to its goal counts as already there, and no tween starts.
constexpr float kSameProgress = 0.000001f;

FlowerFestivalInfo& Info() {
  return FlowerFestivalManager::Instance().Info();
}

// For both mission events the tag carries the mission's id.
Ref<BaseMissionInfo> MissionOf(int64_t tag) {
  return GameManager::GetMissionModule().FindMissionByID(static_cast<int>(tag));
}

// The festival's missions above its points track. Showing it pays the stages that have been reached.
class FlowerFestivalPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_panelRoot, "PanelRoot");
    Bind(_titleTxt, "TitleFrame/TitleTxt");
    Bind(_timerTxt, "TimerRoot/TimerTxt");
    Bind(_rightTitleTxt, "RightReward/TitleTxt");
    Bind(_rightRewardIcon, "RightReward/RewardIcon");
    Bind(_iconFx, "RightReward/IconFx");
    Bind(_itemsRoot, "MissionItemRoot/Items");
    Bind(_completeTxt, "CompleteTxt");
    Bind(_bottomFrame, "BottomFrame");
    Bind(_progressBarImg, "BottomFrame/ProgressBar");
    Bind(_pointTarget, "BottomFrame/PointTarget");
    _stageIcons.Init(UIItem::FlowerFestivalRewardItem, GetUIGameObject("BottomFrame/IconsRoot"));
    _tips = MakeRef<FlowerFestivalTips>(*this);

    BindButton("BackBtn", {this, &FlowerFestivalPanelLogic::OnCloseClick});
    BindButton("TitleFrame/CloseBtn", {this, &FlowerFestivalPanelLogic::OnCloseClick});
    BindButton("RightRewardTitleBtn", {this, &FlowerFestivalPanelLogic::OnRightTitleClick});
    BindButton("HideTipsBtn", {this, &FlowerFestivalPanelLogic::OnHideTipsClick});
  }

  void OnShow() override {
    RefreshUI();
    _remainingId = XTime::Instance()->AddTimer(1, {this, &FlowerFestivalPanelLogic::UpdateRemainingTime});
    ListenWhileShown(GameEvents::EVENT_MISSION_STATE_CHANGE, {this, &FlowerFestivalPanelLogic::OnMissionStateChange});
    ListenWhileShown(GameEvents::EVENT_MISSION_CONDATION_CNT_CHANGE,
                     {this, &FlowerFestivalPanelLogic::OnMissionConditionCountChange});
  }

  void OnHide() override {
    // The instance can already be null here, and then there is no timer left to remove.
    if (XTime::Instance()) XTime::Instance()->RemoveTimer(_remainingId);
  }

  Handle<Node> AnimTran() const override { return _panelRoot; }

  void RefreshUI() {
    _itemsRoot->GetRectTransform()->SetAnchoredPosition({});
    _iconFx->SetActive(true);

    // The order matters: the due stages are found by comparing with the paid ones, so they must be
    // noted before Save pays them. The stage icons come later, so that "30/50" appears on the
    // stage that is next after the payment.
    Info().InitShowRewardList();
    if (Info().ShowRewardFlag()) FlowerFestivalManager::Save();

    UpdateInfo();
    ForceUpdateMissionItem();
    UpdateRewardItemLogic();
    UpdateProgress();
  }

  void UpdateInfo() {
    _titleTxt->SetText(Info().Title());
    _rightTitleTxt->SetText(Info().FinalTipsTitle());
    _completeTxt->SetText(Info().CompleteDes());
    GameManager::SetUISprite(Info().FinalRewardIcon(), _rightRewardIcon.Get(), /*nativeSize=*/true);
    _tips->HideAll();
    UpdateRemainingTime();
  }

  void UpdateRemainingTime() { _timerTxt->SetText(Info().RemainingTimeStr()); }

  // The map is emptied first, so a count event can't find a row that is about to be destroyed.
  void ClearMissionItems() {
    _itemLogicDict.clear();
    for (const Ref<Node>& row : _itemsRoot->Children()) row->SetActive(false);
    _itemsRoot->DestroyChildren();
  }

  void ForceUpdateMissionItem() {
    ClearMissionItems();
    bool isAnyOpen = false;
    // A copy, because filling a row can claim its mission, and listeners to that change may
    // rebuild the list.
    for (const Ref<FlowerFestivalItemMissionInfo>& mission : std::vector(Info().itemList)) {
      const int id = mission->MissionID();
      const auto row = UIManager().GetItem<FlowerFestivalItemLogic>(UIItem::FlowerFestivalItem, _itemsRoot);
      row->Root()->SetName(ToText(id));
      row->RefreshUI(mission, _pointTarget);
      // For a repeated id the map keeps the first row; the second stays visible but gets no count
      // updates.
      if (!_itemLogicDict.emplace(id, row).second) Debug::LogError("已经存在的ID==", id);
      // Read after the row was filled, when a complete mission has become claimed. What counts as
      // open is Received alone; once no such mission is left, the closing text replaces the points
      // track.
      isAnyOpen |= mission->State() == MissionState::Received;
    }

    Layout::RebuildNow(*_itemsRoot);
    _bottomFrame->SetActive(isAnyOpen);
    UIEx::SetActiveEx(_completeTxt, !isAnyOpen);
  }

  void UpdateRewardItemLogic() {
    _stageIcons.HideAll();
    for (const Ref<FlowerFestivalRewardItemVO>& stage : Info().rewardlist) {
      FlowerFestivalRewardItemLogic& icon = _stageIcons.ShowNext();
      icon.Root()->SetName(ToText(stage->index));
      icon.Root()->SetLocalPosition(stage->pos);
      icon.onTapped = {_tips.Get(), &FlowerFestivalTips::ShowRewardTips};
      icon.RefreshUI(stage);
    }
  }

  // The reward popups follow the bar, and the panel stays open until it has settled.
  void UpdateProgress() {
    // On the panel's first showing the bar starts from the initial points, later from where it
    // last stood. With a total of 100, 30 initial and 60 current points, it grows from 0.3 to 0.6.
    if (std::exchange(_firstOpenFlag, false)) _progressBarImg->SetFillAmount(Info().InitProgress());

    // The old tween has to go first, or two would pull at the same fill.
    _barTween.Kill();
    const float progress = Info().CurrentProgress();
    if (std::abs(progress - _progressBarImg->FillAmount()) <= kSameProgress) return;

    _barTween = UiTweens::FillAmount(*_progressBarImg, progress, kBarSeconds).OnComplete([] { Info().ShowReward(); });
  }

  // Reacts to any mission that completes, not just the festival's. The claims made while the rows
  // are filled come back here as Claimed and end at this test; without it, RefreshUI would start
  // again inside itself.
  void OnMissionStateChange(int /*dataId*/, int64_t tag, IShareableData* /*data*/) {
    const Ref<BaseMissionInfo> mission = MissionOf(tag);
    if (!mission || mission->State() != MissionState::Complete) return;

    // RefreshUI only reads the lists, so the new state has to get into them first.
    FlowerFestivalManager::Instance().UpdateMissionItemList();
    RefreshUI();
  }

  void OnMissionConditionCountChange(int /*dataId*/, int64_t tag, IShareableData* /*data*/) {
    // Missions of other kinds give null here and are ignored.
    const auto mission = MissionOf(tag).As<FlowerFestivalItemMissionInfo>();
    if (!mission) return;

    UpdateMissionItemAfterStateChange(mission->MissionID(), mission->CountStr());
  }

  void UpdateMissionItemAfterStateChange(int missionId, const std::string& countText) {
    if (const auto row = ValueOr(_itemLogicDict, missionId)) row->UpdateCount(countText);
  }

  void OnRightTitleClick() { _tips->ShowFinalTips(); }
  void OnHideTipsClick() { _tips->HideAll(); }

  // Taps are ignored while the bar is moving, up to 1.5 seconds, because its end brings the reward
  // popups.
  void OnCloseClick() {
    if (_barTween.IsRunning()) return;

    // Turned off before the closing animation; RefreshUI turns it on again at the next showing.
    _iconFx->SetActive(false);
    FlowerFestivalManager::Close();
  }

  Handle<Node> _panelRoot;
  Handle<Text> _titleTxt;
  Handle<Text> _timerTxt;
  Handle<Text> _rightTitleTxt;
  Handle<Image> _rightRewardIcon;
  Handle<Node> _iconFx;
  Handle<Node> _itemsRoot;
  Handle<Text> _completeTxt;
  Handle<Node> _bottomFrame;
  Handle<Image> _progressBarImg;
  Handle<Node> _pointTarget;
  Ref<FlowerFestivalTips> _tips;
  // By mission id.
  std::map<int, Handle<FlowerFestivalItemLogic>> _itemLogicDict;
  UIItemList<FlowerFestivalRewardItemLogic> _stageIcons;
  TweenHandle _barTween;
  int _remainingId = 0;
  bool _firstOpenFlag = true;
};

const PanelRegistration<FlowerFestivalPanelLogic> kRegistration(UIPanel::FlowerFestival);

}  // namespace
}  // namespace Tessel
