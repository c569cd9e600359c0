#pragma once

#include "game/ui/BaseUIPanel.h"

namespace engine {
class ScrollRect;
class VerticalLayoutGroup;
}  // namespace engine

namespace Tessel {

class MissionItemLogic;
struct SmallStep;

enum class MissionPanelState { Idle, EnterAnim, FoldAndUnFoldAnim, FocusAnim, CompleteAnim };

// The list of the open missions of one type. While it animates, taps are dropped and a refresh waits for the end.
// A scroll value is 1 at the top of the list and 0 at its bottom.
class MissionPanelLogic : public BaseUIPanel {
 public:
  static MissionPanelState CurState() { return _curState; }

  void OnFrameUpdate(int64_t time, int delta) override;
  void OnLateFrame(int64_t time, int delta) override;

 private:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _back; }

  void RefreshMissionUI();
  void RefreshNoSort();
  void MissionConditionChange();
  void RefreshUI(MissionPanelState state);
  void RefreshDataOnly();
  void ShowEmptyNote(bool isEmpty);
  // Returns the height of the list.
  float LayOutRows(bool animateHeights);
  MissionItemLogic& RowAt(int index);
  Handle<MissionItemLogic> FindFocusRow() const;

  float ScrollValue() const;
  void SetScrollValue(float value);
  float ScrollRange(float listHeight) const;
  // The value at which that much of the list lies above the view.
  float ValueAt(float distance, float listHeight) const;

  static void Enter(MissionPanelState state, int duration);
  void StartScroll(MissionPanelState state, float distance, float height, const MissionItemLogic* focus);
  void AdvanceScroll(int delta);
  void ApplyWaitingHeight();
  void ShowMyInAnim(float scrollValue);
  void CompleteAnim(int dataId, int64_t claimedRow, IShareableData* data);
  void ChangeToIdle();

  void OnCloseClick();
  // The first row's fold button, then its first condition's question button.
  void MissionOnShowHandler2();
  void MissionOnShowHandler3();
  void OfferTutorialTarget(const SmallStep& lesson) const;

  static inline MissionPanelState _curState = MissionPanelState::Idle;
  static inline int64_t _stateEndStamp = 0;

  Handle<Node> _back;
  Handle<Node> _offset;
  Handle<ScrollRect> _scrollRect;
  Handle<RectTransform> _grid;
  Handle<VerticalLayoutGroup> _gridLayout;
  Handle<Node> _noMissionPart;
  Handle<Node> _noMissionLbl;
  Handle<Image> _noMissionImg;
  std::vector<Handle<MissionItemLogic>> _missionItems;

  // The running scroll: its target and its speed per millisecond, and the target once the list has its final height.
  float _targetValueNum = 0;
  float _setValueSpeed = 0;
  float _needSetValue = 0;
  int _needRebuildLeftCnt = 0;
  // A list that shrinks keeps its height until the scroll ends, so that the rows which fold stay in view.
  bool _needSetHeight = false;
  float _lastHeight = 0;
  bool _needRefresh = false;
};

}  // namespace Tessel
