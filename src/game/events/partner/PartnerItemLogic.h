#pragma once

#include <array>

#include "game/ui/BaseUIItem.h"

namespace Tessel {

class PartnerItemVO;

// A companion's card: its picture, its name and the one control that fits its status. The card also runs the countdown
// to the arrival, which goes on while the panel is closed.
class PartnerItemLogic : public BaseUIItem {
 public:
  void RefreshUI(PartnerItemVO& vo);
  void RemoveInviteTimer();

  Handle<Node> InviteBtn() const { return _inviteBtn; }
  Handle<Node> FollowBtn() const { return _followBtn; }

 private:
  // A picture and its background.
  using Portrait = std::array<Handle<Image>, 2>;

  void OnInit() override;
  void UpdateItemInfo();
  void UpdateUnlockBar();
  void UpdateStatus();
  void ShowControl();
  void UpdateTitle();
  void UpdatePortraits();
  void PlayUnlockAnim();
  void SetLockStatus();
  void SetUnlockStatus();

  void UpdateInviteCD();
  void StartInviteTimer();
  void InviteTimerHandler();
  void PartnerComingHandler();

  void LockedClick();
  void UnlockClick();
  void InviteClick();
  void FollowClick();
  void RestClick();

  Portrait _colour;
  Portrait _grey;
  Handle<Text> _titleTxt;
  Handle<Node> _lockedRoot;
  Handle<Node> _unlockBar;
  Handle<Image> _barMask;
  Handle<Text> _barTxt;
  Handle<Image> _barIcon;
  Handle<Node> _inviteBtn;
  Handle<Node> _followBtn;
  Handle<Node> _restBtn;
  Handle<Node> _inviteCDRoot;
  Handle<Text> _inviteTimerTxt;
  Ref<PartnerItemVO> _itemVO;
  int _inviteTimerId = 0;
};

}  // namespace Tessel
