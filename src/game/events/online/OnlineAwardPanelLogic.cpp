/*
 * Shows the grades, a bar that fills as they are reached and the time left for the current one.
 * Each fill of the list also hands the grades to the module, which can claim only what has been
 * listed. Frame updates refresh the countdown about once a second, and reaching zero redraws the
 * list and the bar. The module's refresh event fills the list again while the panel is shown.
 */
#include "engine/ui/Text.h"
#include "game/events/online/OnlineAwardItemLogic.h"
#include "game/events/online/OnlineAwardModule.h"
#include "game/events/welfare/WelfareEx.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/util/ComUtils.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIEx.h"
#include "game/ui/UIItemList.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {
namespace {

constexpr int kTimeRefreshMs = 1000;
constexpr float kGradeSpacing = 240;
constexpr float kBarStartX = -480;

OnlineAwardModule& Awards() {
  return GameManager::GetOnlineAwardModule();
}

// The grades of the online rewards above a progress bar and a countdown. Closing it claims.
class OnlineAwardPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_background, "BackGround");
    Bind(_offset, "Offset");
    Bind(_barBg, "Barbg");
    Bind(_barMask, "BarMask");
    Bind(_timeTxt, "TimeTxt");
    Bind(_timeDescTxt, "TimeDescTxt");
    Bind(_timeEndTxt, "TimeEndTxt");
    _grades.Init(UIItem::OnlineAwardItem, GetUIGameObject("Grades"));
    // The layout supplies one separator, which PlaceSeparators clones as needed.
    _separators = {GetUIGameObject("BaiKuai")};

    // DrawAward closes the panel itself, so neither button needs a close call of its own.
    BindButton("BackGround", [] { Awards().DrawAward(); });
    BindButton("CloseBtn", [] { Awards().DrawAward(); });
  }

  void OnShow() override {
    RefreshProgress();
    RefreshTime();
    RefreshWhileShown({GameEvents::EVENT_REFRESH_ONLINEAWARD}, {this, &OnlineAwardPanelLogic::FillGrades});
  }

  void OnHide() override { PopTaskManager::EndCurrent(PopTaskType::OnlineAward); }

  void OnFrameUpdate(int64_t /*time*/, int delta) override {
    _msToRefresh -= delta;
    if (_msToRefresh > 0) return;

    _msToRefresh = kTimeRefreshMs;
    RefreshTime();
  }

  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _background; }

  void RefreshTime() {
    const int seconds = Awards().GetLeftTime();
    // Nothing to do while the number is unchanged. This also keeps a finished countdown from
    // rebuilding the list every second.
    if (std::exchange(_shownSeconds, seconds) == seconds) return;

    const bool isWaiting = seconds > 0;
    UIEx::SetActiveEx(_timeTxt, isWaiting);
    _timeDescTxt->SetActive(isWaiting);
    _timeEndTxt->SetActive(!isWaiting);
    if (isWaiting) {
      _timeTxt->SetText(ComUtils::SecondsToString(seconds));
    } else {
      // The wait is over, so the current grade turns claimable and the bar moves on a step.
      RefreshProgress();
    }
  }

  void RefreshProgress() {
    // The list comes first, as the separators and the bar are worked out from the number of grades
    // shown.
    FillGrades();
    PlaceSeparators();
    RefreshBar();
  }

  void FillGrades() {
    _grades.HideAll();
    // Without this the module would collect the same grades again at each refill.
    Awards().ClearInfos();
    for (const Ref<WelfareActivities>& row : WelfareEx::GetListByType(ActivistsFunType::OnlineAward)) {
      const OnlineItemInfo info(*row);
      Awards().AddInfo(info);
      _grades.ShowNext().RefreshUI(info);
    }
  }

  // One for each grade between the bar's two ends.
  void PlaceSeparators() {
    // Five grades need 3 separators. With two grades or fewer the count is 0 or less, and the loop
    // below hides them all.
    const int count = _grades.ShownCount() - 2;
    const Handle<Node> original = _separators.front();
    while (Count(_separators) < count) _separators.push_back(original->Clone(original->Parent().Get()));

    for (int i = 0; i < Count(_separators); ++i) {
      _separators[i]->SetActive(i < count);
      // The first three land at -240, 0 and 240.
      _separators[i]->GetRectTransform()->SetAnchoredPosition({(i + 1) * kGradeSpacing + kBarStartX, 0});
    }
  }

  void RefreshBar() {
    int reached = Awards().CurGrade() - 1;
    // The bar stops at the last claimed grade during a wait, and takes in the current one once it
    // is due. With five grades and the third current, it is 1/4 full while waiting and 2/4 after.
    if (reached > 0 && Awards().GetLeftTime() > 0) --reached;

    const int steps = _grades.ShownCount() - 1;
    // After the fifth of five claims, 5 reached over 4 steps is clamped to a full bar. A lone
    // grade has no steps and fills it too.
    const float share = steps > 0 ? Clamp01(static_cast<float>(reached) / steps) : 1;
    _barMask->SetWidth(share * _barBg->Width());
  }

  Handle<Node> _background;
  Handle<Node> _offset;
  Handle<RectTransform> _barBg;
  Handle<RectTransform> _barMask;
  Handle<Text> _timeTxt;
  Handle<Node> _timeDescTxt;
  Handle<Node> _timeEndTxt;
  UIItemList<OnlineAwardItemLogic> _grades;
  std::vector<Handle<Node>> _separators;
  // Starts at 1, so the first frame update that brings at least a millisecond refreshes.
  int _msToRefresh = 1;
  // GetLeftTime is never negative, so -1 lets the first refresh through.
  int _shownSeconds = -1;
};

const PanelRegistration<OnlineAwardPanelLogic> kRegistration(UIPanel::OnlineAward);

}  // namespace
}  // namespace Tessel
