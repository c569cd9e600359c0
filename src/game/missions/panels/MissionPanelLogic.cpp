/*
 * Shows the mission list and moves its scroll view when rows fold, unfold or take the focus. Each
 * refresh lays the rows out from the mission module's list, records where every row starts, and
 * then either plays the entrance or starts a timed scroll. OnFrameUpdate drives the running
 * animation and returns the panel to Idle, where a refresh that came in meanwhile is carried out.
 * The mission to focus on and the unfolded mission are shared with other code through
 * UIDataModule.
 */
#include "game/missions/panels/MissionPanelLogic.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/VirtualTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/missions/BaseMissionInfo.h"
#include "game/missions/MissionModule.h"
#include "game/missions/guides/AssistGuideManager.h"
#include "game/missions/panels/MissionItemLogic.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/resources/icons/IconManager.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

const PanelRegistration<MissionPanelLogic> kRegistration(UIPanel::Mission);

// How long the panel stays in each animated state, in milliseconds. The scroll speed is derived
// from kScrollMs, so the view reaches its target just as the state runs out.
constexpr int kEnterMs = 300;
constexpr int kScrollMs = 220;
constexpr int kCloseUpMs = 300;
constexpr int kMostEnteringRows = 7;

const MissionModule::Missions& ShownMissions() {
  return GameManager::GetMissionModule().AllMissionList();
}

// 0 stands for no unfolded mission.
int UnfoldedMissionUID() {
  const Ref<BaseMissionInfo>& mission = GameManager::GetUIDataModule().CurMissionInfo;
  return mission ? mission->UniqueID() : 0;
}

// Unless another mission is asked for, a reward that waits comes first.
void FocusOnReward() {
  UIDataModule& uiData = GameManager::GetUIDataModule();
  if (uiData.FocusMission) return;

  uiData.FocusMission = GameManager::GetMissionModule().FirstCompletedMission();
  // Clearing the current mission makes UnfoldedMissionUID return 0, so this has to happen before
  // the rows are laid out.
  if (uiData.FocusMission) uiData.CurMissionInfo = nullptr;
}

}  // namespace

void MissionPanelLogic::OnInit() {
  Bind(_back, "Back");
  Bind(_offset, "Offset");
  Bind(_scrollRect, "Scrollrect");
  // The grid node is bound twice: as the rectangle whose height is set by hand, and as the layout
  // that supplies padding and spacing.
  Bind(_grid, "Scrollrect/Grid");
  Bind(_gridLayout, "Scrollrect/Grid");
  Bind(_noMissionLbl, "NoMissionLbl");
  _noMissionPart = FindOptional("NoMissionPart");
  _noMissionImg = FindOptional<Image>("NoMissionPart/Image");
  BindButton("CloseBtn", {this, &MissionPanelLogic::OnCloseClick});
  BindButton("Back", {this, &MissionPanelLogic::OnCloseClick});

  NewHandManager::RegisterOnShowFunc(MissionLesson::kUnfold, {this, &MissionPanelLogic::MissionOnShowHandler2});
  NewHandManager::RegisterOnShowFunc(MissionLesson::kAskTheWay, {this, &MissionPanelLogic::MissionOnShowHandler3});
}

// Refreshes with the entrance state and subscribes to three kinds of update: a plain refresh, one
// in which the rows animate their heights, and one that only renews the rows' data and leaves the
// layout alone.
void MissionPanelLogic::OnShow() {
  GameManager::GetMissionModule().InitMission();
  RefreshUI(MissionPanelState::EnterAnim);
  GameManager::PlaySoundByEnum(SoundID::Open_panel);

  RefreshWhileShown({GameEvents::EVENT_REFRESH_MISSION_UI}, {this, &MissionPanelLogic::RefreshMissionUI});
  RefreshWhileShown({GameEvents::EVENT_REFRESH_MISSION_UI_NO_SORT}, {this, &MissionPanelLogic::RefreshNoSort});
  RefreshWhileShown({GameEvents::EVENT_MISSION_CONDATION_CNT_CHANGE},
                    {this, &MissionPanelLogic::MissionConditionChange});
  ListenWhileShown(GameEvents::EVENT_MISSION_COMPLETE_ANIM, {this, &MissionPanelLogic::CompleteAnim});

  // The HUD's own backdrop stands in, so that the counters stay bright.
  _back->SetActive(false);
  GameManager::GetUIDataModule().AddMainUIState(MainUIState::HideFunAndBlur, UIId(), /*showAnim=*/true,
                                                /*clickCloseUI=*/true);
}

void MissionPanelLogic::OnHide() {
  GameManager::GetUIDataModule().RemoveMainUIState(UIId());
  // The picture is released on each hide; ShowEmptyNote sets it again when the list is empty.
  IconManager::GetIns().UnloadImage(_noMissionImg.Get());
}

void MissionPanelLogic::RefreshMissionUI() {
  RefreshUI(MissionPanelState::Idle);
}

void MissionPanelLogic::RefreshNoSort() {
  RefreshUI(MissionPanelState::FoldAndUnFoldAnim);
}

void MissionPanelLogic::MissionConditionChange() {
  RefreshDataOnly();
}

// Rebuilds the list and decides how the view moves. During an animation it only leaves a note in
// _needRefresh; the state asked for is not kept, and ChangeToIdle repeats the refresh with Idle.
void MissionPanelLogic::RefreshUI(MissionPanelState state) {
  if (_curState != MissionPanelState::Idle) {
    _needRefresh = true;
    return;
  }

  FocusOnReward();
  ShowEmptyNote(ShownMissions().empty());
  // Measured before the grid gets its new height, because a scroll value means something only for
  // one list height. With a list of 1400, a view of 600 and a value of 0.75, the distance is 0.25
  // * 800 = 200.
  const float distance = (1 - ScrollValue()) * ScrollRange(_grid->Height());
  const float height = LayOutRows(state == MissionPanelState::FoldAndUnFoldAnim);
  if (ShownMissions().empty()) return;

  // A list that grows gets its height at once, to make room for the scroll. One that does not grow
  // waits for ApplyWaitingHeight.
  _needSetHeight = state != MissionPanelState::EnterAnim && height <= _lastHeight;
  if (!_needSetHeight) _grid->SetHeight(height);
  // Each row's value is computed for the new height, even while the grid still has the old one.
  // StartScroll converts it when the list shrinks.
  for (const auto& row : _missionItems) row->ScrollValue = ValueAt(row->BeforeHeight, height);

  const Handle<MissionItemLogic> focus = FindFocusRow();
  if (state == MissionPanelState::EnterAnim) {
    _lastHeight = height;
    Enter(state, kEnterMs);
    if (focus) SetScrollValue(focus->ScrollValue);
    ShowMyInAnim(ScrollValue());
  } else {
    StartScroll(state, distance, height, focus.Get());
  }
  // The focus is used up here, so that the next refresh does not pull the view back to it.
  GameManager::GetUIDataModule().FocusMission = nullptr;
}

// During an animation this request turns into a full refresh at the end, since both share the
// _needRefresh flag.
void MissionPanelLogic::RefreshDataOnly() {
  if (_curState != MissionPanelState::Idle) {
    _needRefresh = true;
    return;
  }
  for (const auto& row : _missionItems) row->RefreshDataOnly(UnfoldedMissionUID());
}

void MissionPanelLogic::ShowEmptyNote(bool isEmpty) {
  UIEx::SetActiveEx(_noMissionPart, isEmpty);
  _noMissionLbl->SetActive(isEmpty);
  if (isEmpty && _noMissionImg) GameManager::SetUISprite("UI/bigpic/task_kongzhi", _noMissionImg.Get());
}

// Adds the positions up by hand and stores in each row how much of the list lies above it. With
// padding 10 and 30, spacing 20 and rows of 100 and 250, the rows start at 10 and 130 and the list
// is 410 high. Rows beyond the mission count are hidden and kept for later.
float MissionPanelLogic::LayOutRows(bool animateHeights) {
  const MissionModule::Missions& missions = ShownMissions();
  float y = _gridLayout->GetPadding().top;
  for (int i = 0; i < Count(missions); ++i) {
    if (i > 0) y += _gridLayout->Spacing();

    MissionItemLogic& row = RowAt(i);
    row.SetActive(true);
    row.BeforeHeight = y;
    row.CurHeight = row.RefreshUI(missions[i], i, animateHeights, UnfoldedMissionUID());
    y += row.CurHeight;
  }
  for (int i = Count(missions); i < Count(_missionItems); ++i) _missionItems[i]->SetActive(false);
  return y + _gridLayout->GetPadding().bottom;
}

// Creates at most one row per call, so the index must not be more than one past the last row.
// LayOutRows keeps to this by counting up from 0.
MissionItemLogic& MissionPanelLogic::RowAt(int index) {
  if (index == Count(_missionItems)) {
    _missionItems.push_back(UIManager().GetItem<MissionItemLogic>(UIItem::MissionItem, &_grid->GetNode()));
    _missionItems.back()->MissionAnimRoot = _offset;
  }
  return *_missionItems[index];
}

// Without a mission to focus on, only the very first layout falls back to the top row. _lastHeight
// is not reset on hide, so a panel object shown again keeps its scroll position.
Handle<MissionItemLogic> MissionPanelLogic::FindFocusRow() const {
  const int index = IndexOf(ShownMissions(), GameManager::GetUIDataModule().FocusMission);
  const bool isFirstRefresh = _lastHeight == 0;
  return ElementOr(_missionItems, index < 0 && isFirstRefresh ? 0 : index);
}

// A list that fits the view counts as being at the top. The position is clamped because an elastic
// view can be pulled past its ends.
float MissionPanelLogic::ScrollValue() const {
  return ScrollRange(_grid->Height()) > 0 ? Clamp01(_scrollRect->VerticalNormalizedPosition()) : 1;
}

void MissionPanelLogic::SetScrollValue(float value) {
  _scrollRect->SetVerticalNormalizedPosition(value);
}

float MissionPanelLogic::ScrollRange(float listHeight) const {
  return std::max(listHeight - _scrollRect->GetRectTransform().Height(), 0.0f);
}

// With a range of 800, a distance of 200 gives 0.75, and 800 or more gives 0.
float MissionPanelLogic::ValueAt(float distance, float listHeight) const {
  const float range = ScrollRange(listHeight);
  return range > 0 ? 1 - Clamp01(distance / range) : 1;
}

void MissionPanelLogic::Enter(MissionPanelState state, int duration) {
  _curState = state;
  _stateEndStamp = VirtualTime::CurTime + duration;
}

// Without a row to focus on, the view keeps its distance from the top as far as the new height allows.
void MissionPanelLogic::StartScroll(MissionPanelState state, float distance, float height,
                                    const MissionItemLogic* focus) {
  // Take a view of 600, a list that goes from 1400 to 1000, a distance of 600 and no focus. The
  // start is 1 - 600 / 800 = 0.25 and the final value is 0, as only 400 can lie above the view
  // now. Under the old height those 400 are 1 - 400 / 800 = 0.5, so the scroll runs from 0.25 to
  // 0.5.
  const bool shrinks = height < _lastHeight;
  const float start = ValueAt(distance, shrinks ? _lastHeight : height);
  _needSetValue = focus ? focus->ScrollValue : ValueAt(distance, height);
  _targetValueNum = shrinks ? ValueAt((1 - _needSetValue) * ScrollRange(height), _lastHeight) : _needSetValue;
  _setValueSpeed = (_targetValueNum - start) / kScrollMs;
  _lastHeight = height;
  // The grid already has its new height here, so the old distance needs a new value to keep the
  // view where it was.
  if (!shrinks) SetScrollValue(start);

  // Folding takes its full time even if the view need not move, because the rows are still
  // animating their heights.
  if (state == MissionPanelState::FoldAndUnFoldAnim) {
    Enter(state, kScrollMs);
  } else if (_targetValueNum != start) {
    Enter(MissionPanelState::FocusAnim, kScrollMs);
  } else {
    ApplyWaitingHeight();
  }
}

void MissionPanelLogic::AdvanceScroll(int delta) {
  _scrollRect->SetMovement(ScrollRect::Movement::Clamped);
  // Renewed on each scrolling frame, so that two late frames, counting that of the last scrolling
  // frame, still rebuild the layout and put the final value in place.
  _needRebuildLeftCnt = 2;

  const float value = ScrollValue() + _setValueSpeed * delta;
  // The limit depends on the direction, so a long frame cannot carry the view past its target.
  SetScrollValue(_setValueSpeed > 0 ? std::min(value, _targetValueNum) : std::max(value, _targetValueNum));
}

void MissionPanelLogic::ApplyWaitingHeight() {
  if (std::exchange(_needSetHeight, false)) _grid->SetHeight(_lastHeight);
}

void MissionPanelLogic::OnFrameUpdate(int64_t /*time*/, int delta) {
  const bool scrolls = _curState == MissionPanelState::FoldAndUnFoldAnim || _curState == MissionPanelState::FocusAnim;
  if (scrolls) AdvanceScroll(delta);
  if (_curState == MissionPanelState::Idle || VirtualTime::CurTime <= _stateEndStamp) return;

  if (scrolls) {
    // The height goes first, because _needSetValue was computed for the final height.
    ApplyWaitingHeight();
    SetScrollValue(_needSetValue);
  } else if (_curState == MissionPanelState::CompleteAnim) {
    // The rows have only moved up visually, so ChangeToIdle has to lay the list out again.
    _needRefresh = true;
  } else if (NewHandManager::CheckCurStep(MissionLesson::kUnfold)) {
    NewHandManager::TargetUIReadyNotify();
  }
  ChangeToIdle();
}

// The rows change their heights after the panel's own frame.
void MissionPanelLogic::OnLateFrame(int64_t /*time*/, int /*delta*/) {
  if (_needRebuildLeftCnt == 0) return;

  --_needRebuildLeftCnt;
  if (_curState == MissionPanelState::Idle) SetScrollValue(_needSetValue);
  Layout::RebuildNow(_grid->GetNode());
}

void MissionPanelLogic::ChangeToIdle() {
  _scrollRect->SetMovement(ScrollRect::Movement::Elastic);
  // Idle must be set before the refresh, or RefreshUI would merely postpone itself again. The flag
  // is cleared first for the same reason: the refresh may start a scroll that collects requests of
  // its own.
  _curState = MissionPanelState::Idle;
  if (std::exchange(_needRefresh, false)) RefreshUI(MissionPanelState::Idle);
}

// Only the rows from the first one in view rise into place.
void MissionPanelLogic::ShowMyInAnim(float scrollValue) {
  const int rowCount = Count(_missionItems);
  int first = 0;
  // At the bottom the last seven rows rise. In between, the loop stops at the last row whose top
  // is at or above the view's: with row values 1, 0.8 and 0.6 and a view at 0.7, that is the
  // second row.
  if (rowCount > kMostEnteringRows && scrollValue <= 0) {
    first = rowCount - kMostEnteringRows;
  } else if (rowCount > kMostEnteringRows && scrollValue < 1) {
    while (first + 1 < rowCount && _missionItems[first + 1]->ScrollValue >= scrollValue) ++first;
    if (first + 1 == rowCount) return;
  }

  for (int n = 0; n < kMostEnteringRows && first + n < rowCount; ++n) _missionItems[first + n]->ShowMyInAnim(n);
}

// The rows below the claimed one move up to close the gap. If it was the last row, nothing moves
// and the panel does not enter the state.
void MissionPanelLogic::CompleteAnim(int, int64_t claimedRow, IShareableData*) {
  for (int64_t i = claimedRow + 1; i < Count(_missionItems); ++i) _missionItems[i]->ShowUpAnim();
  if (claimedRow + 1 < Count(_missionItems)) Enter(MissionPanelState::CompleteAnim, kCloseUpMs);
}

void MissionPanelLogic::OnCloseClick() {
  if (_curState != MissionPanelState::Idle) return;

  AssistGuideManager::OnMissionCloseClick();
  CloseSelf();
}

void MissionPanelLogic::MissionOnShowHandler2() {
  OfferTutorialTarget(MissionLesson::kUnfold);
}

void MissionPanelLogic::MissionOnShowHandler3() {
  OfferTutorialTarget(MissionLesson::kAskTheWay);
}

void MissionPanelLogic::OfferTutorialTarget(const SmallStep& lesson) const {
  if (_missionItems.empty()) return;

  const MissionItemLogic& row = *_missionItems.front();
  const bool unfolds = lesson == MissionLesson::kUnfold;
  const Handle<Node> target = unfolds ? row.NewHandObj1() : row.NewHandObj2();
  // The hand is placed in the map root's coordinates, so the row's position is converted first.
  const Vec3 position = UIManager().MapRoot()->ToLocal(unfolds ? row.NewHandPos1() : row.NewHandPos2());
  NewHandManager::RegisterPos(lesson, position.x, position.y);
  NewHandManager::SetTargetUIObj(target, NewHandPassEventType::Down2Click);
}

}  // namespace Tessel
