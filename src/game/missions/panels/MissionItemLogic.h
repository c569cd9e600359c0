#pragma once

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class BaseMissionInfo;
class MissionConditionIconItemLogic;
class MissionConditionItemLogic;
class MissionRewardItemLogic;
class UIAnimLogic;

// One mission in the mission panel. An open one unfolds into its conditions; a complete one offers its rewards.
class MissionItemLogic : public BaseUIItem {
 public:
  // Returns the height that it has, or with `anim` is going to have. `curMissionUID` names the unfolded mission.
  float RefreshUI(const Ref<BaseMissionInfo>& mission, int index, bool anim, int curMissionUID);
  void RefreshDataOnly(int curMissionUID) { RefreshUI(_missionInfo, _index, /*anim=*/false, curMissionUID); }

  // Rises into place, as the n-th of the rows that do.
  void ShowMyInAnim(int n);
  // Closes the gap that a claimed row above has left.
  void ShowUpAnim();

  Ref<BaseMissionInfo> MissionInfo() const { return _missionInfo; }
  bool NeedHeight() const { return _needHeight; }

  // The tutorial's targets, with their places in the world: the fold button, and the first condition's hint button
  // once it has been unfolded (none, at the origin, before).
  Handle<Node> NewHandObj1() const { return _foldBtn; }
  Vec3 NewHandPos1() const;
  Handle<Node> NewHandObj2() const;
  Vec3 NewHandPos2() const;

  // The panel's notes: the distance from the list's top, the height, and the scroll value that brings it to the top.
  float BeforeHeight = 0;
  float CurHeight = 0;
  float ScrollValue = 0;
  Handle<Node> MissionAnimRoot;

 private:
  static constexpr float kFoldedHeight = 230;

  void OnInit() override;
  void OnUpdate() override;

  void RefreshHeader();
  void RefreshCard(bool isComplete);
  void RefreshConditionIcons();
  void RefreshConditionRows();
  void RefreshRewards();
  void RefreshParts(bool isUnfolded);
  void ChangeHeight(float height, bool anim);
  void SetHeight(float height);

  bool IsBusy() const;
  void OnMissionClick();
  void OnClaimClick();
  void FadeClaimButton(const Ref<BaseMissionInfo>& mission);
  void SlideAway(const Ref<BaseMissionInfo>& mission);
  void Claim(BaseMissionInfo& mission);

  Handle<RectTransform> _movePart;
  Handle<Image> _backImg;
  Handle<Image> _sceneImg;
  Handle<Image> _iconBackImg;
  Handle<Image> _iconImg;
  Handle<Image> _pellowImg;
  Handle<Text> _missionNameLbl;
  Handle<Node> _conditionGrid;
  Handle<Node> _normalConditionGrid;
  Handle<Node> _rewardGrid;
  Handle<Node> _rewardPart;
  Handle<Node> _rewardArrow;
  Handle<Node> _claimBtn;
  Handle<Node> _normalPart;
  Handle<Node> _newImg;
  Handle<Node> _foldBtn;
  Handle<Node> _foldImgUp;
  Handle<Node> _foldImgDown;
  std::vector<Handle<MissionConditionIconItemLogic>> _iconLogics;
  std::vector<Handle<MissionConditionItemLogic>> _condationLogics;
  std::vector<Handle<MissionRewardItemLogic>> _rewardLogics;

  Ref<BaseMissionInfo> _missionInfo;
  int _index = 0;

  bool _isShowRewardAnim = false;
  bool _isShowAnim = false;
  Ref<UIAnimLogic> _upAnim;
  Ref<UIAnimLogic> _inAnim;

  bool _needHeight = false;
  float _oldHeight = kFoldedHeight;
  float _tarHeight = 0;
  float _speed = 0;  // Per millisecond.
};

}  // namespace Tessel
