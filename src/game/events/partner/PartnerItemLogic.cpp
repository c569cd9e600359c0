/*
 * Fills a companion's card from its record and passes the taps on to the PartnerManager. RefreshUI
 * stores the record, sets the pictures and the unlock bar, then brings the status up to date and
 * derives the visible control, title, portrait and countdown from it. Follow, rest and the arrival
 * set a new status themselves and redo just the control. RefreshUI must come before a tap or a
 * timer tick, since those use the record without a check.
 */
#include "game/events/partner/PartnerItemLogic.h"

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/events/partner/PartnerItemVO.h"
#include "game/events/partner/PartnerManager.h"
#include "game/framework/core/XTime.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/util/ComUtils.h"
#include "game/inventory/items/SuperItem.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

const ItemRegistration<PartnerItemLogic> kRegistration(UIItem::PartnerItem);

constexpr char kLockedName[] = "<color=#B5A888>{0}</color>";
constexpr char kUnlockedName[] = "<color=#7E3B26>{0}</color>";
constexpr float kLockedAlpha = 0.5f;
constexpr float kColourFadeSeconds = 2;
// Slightly longer than the colour's fade, so a trace of grey remains until the colour is fully in.
constexpr float kGreyFadeSeconds = 2.2f;
// How many ancestors up the frame lies that bounds the visible list.
constexpr int kListFrameDepth = 4;

void ShowPortrait(std::span<const Handle<Image>> images, bool shown, float alpha) {
  for (const Handle<Image>& image : images) {
    // A fade still running from an earlier call would go on changing the alpha set below.
    Tweens::Kill(*image);
    image->GetNode().SetActive(shown);
    UIEx::SetAlpha(*image, alpha);
  }
}

void FadePortrait(std::span<const Handle<Image>> images, float from, float to, float seconds) {
  // Ends older fades and sets the starting alpha, from which the new fade then runs.
  ShowPortrait(images, true, from);
  for (const Handle<Image>& image : images) UiTweens::Fade(*image, to, seconds);
}

}  // namespace

void PartnerItemLogic::OnInit() {
  _colour = {GetUIComponet<Image>("IconRoot/Icon"), GetUIComponet<Image>("IconRoot/IconBg")};
  _grey = {GetUIComponet<Image>("IconRoot/IconGray"), GetUIComponet<Image>("IconRoot/IconBgGray")};
  // Done once here, as later calls change the sprites, visibility and alpha but not this effect.
  for (const Handle<Image>& image : _grey) UIEx::SetGray(*image, true);

  Bind(_titleTxt, "TitleTxt");
  Bind(_lockedRoot, "Locked");
  Bind(_unlockBar, "UnlockBar");
  Bind(_barMask, "UnlockBar/BarMask");
  Bind(_barTxt, "UnlockBar/BarTxt");
  Bind(_barIcon, "UnlockBar/BarIcon");
  Bind(_inviteBtn, "InviteBtn");
  Bind(_followBtn, "FollowBtn");
  Bind(_restBtn, "RestBtn");
  Bind(_inviteCDRoot, "InviteCD");
  Bind(_inviteTimerTxt, "InviteCD/InviteTimerTxt");

  BindButton("LockedBtn", {this, &PartnerItemLogic::LockedClick});
  BindButton("UnlockedBtn", {this, &PartnerItemLogic::UnlockClick});
  BindButton("InviteBtn", {this, &PartnerItemLogic::InviteClick});
  BindButton("FollowBtn", {this, &PartnerItemLogic::FollowClick});
  BindButton("RestBtn", {this, &PartnerItemLogic::RestClick});
}

void PartnerItemLogic::RefreshUI(PartnerItemVO& vo) {
  _itemVO = &vo;
  UpdateItemInfo();
  UpdateStatus();
}

void PartnerItemLogic::UpdateItemInfo() {
  // Both portraits take the same two sprites, so that one can fade into the other.
  for (const auto& [icon, background] : {_colour, _grey}) {
    GameManager::SetUISprite(_itemVO->icon, icon.Get());
    GameManager::SetUISprite(_itemVO->iconBg, background.Get());
  }
  GameManager::SetUISprite(_itemVO->inviteItem->Icon(), _barIcon.Get());
  UpdateUnlockBar();
}

void PartnerItemLogic::UpdateUnlockBar() {
  const int have = _itemVO->inviteItem->CurCnt();
  const int need = _itemVO->inviteItem->Cnt();
  // Having 7 of 20 gives 35 percent and a fill of 0.35. A need of 0 counts as full, which also
  // avoids the division. With more than enough the fill stops at 1, while the text still shows,
  // say, 25/20.
  const int percent = need > 0 ? RoundToInt(static_cast<float>(have) * 100 / static_cast<float>(need)) : 100;
  _barMask->SetFillAmount(std::min(static_cast<float>(percent) * 0.01f, 1.0f));
  _barTxt->SetText(Format("{0}/{1}", have, need));
}

void PartnerItemLogic::UpdateStatus() {
  // Comes first, as the steps below read the record's state.
  _itemVO->UpdateStatus();
  ShowControl();
  UpdateTitle();
  UpdatePortraits();
  UpdateInviteCD();
}

void PartnerItemLogic::ShowControl() {
  // The record has one status at a time, so at most one of these controls is visible, and a status
  // that matches none hides them all.
  const PartnerStatus status = _itemVO->status;
  _lockedRoot->SetActive(status == PartnerStatus::ShowLocked);
  _unlockBar->SetActive(status == PartnerStatus::ShowUnlockBar);
  _inviteBtn->SetActive(status == PartnerStatus::ShowInvite);
  _inviteCDRoot->SetActive(status == PartnerStatus::ShowInviteCD);
  _followBtn->SetActive(status == PartnerStatus::ShowFollow);
  _restBtn->SetActive(status == PartnerStatus::ShowRest);
}

void PartnerItemLogic::UpdateTitle() {
  _titleTxt->SetText(Format(_itemVO->IsLocked() ? kLockedName : kUnlockedName, _itemVO->name));
}

// A companion unlocked since the list was last shown comes into colour once.
void PartnerItemLogic::UpdatePortraits() {
  // The flag is cleared as it is read, so a later refresh goes to the still portrait and ends a
  // fade that is under way.
  if (std::exchange(_itemVO->needAnim, false)) return PlayUnlockAnim();
  _itemVO->IsLocked() ? SetLockStatus() : SetUnlockStatus();
}

void PartnerItemLogic::PlayUnlockAnim() {
  FadePortrait(_colour, 0, 1, kColourFadeSeconds);
  FadePortrait(_grey, 1, 0, kGreyFadeSeconds);
}

void PartnerItemLogic::SetLockStatus() {
  ShowPortrait(_colour, false, 1);
  ShowPortrait(_grey, true, kLockedAlpha);
}

void PartnerItemLogic::SetUnlockStatus() {
  ShowPortrait(_colour, true, 1);
  ShowPortrait(_grey, false, kLockedAlpha);
}

void PartnerItemLogic::UpdateInviteCD() {
  // An earlier timer goes first, so that repeated refreshes do not leave two running for one card.
  RemoveInviteTimer();
  if (_itemVO->status == PartnerStatus::ShowInviteCD) StartInviteTimer();
}

void PartnerItemLogic::StartInviteTimer() {
  _inviteTimerId = XTime::Instance()->AddTimer(1, {this, &PartnerItemLogic::InviteTimerHandler});
  // Called at once, so the text is right before the first tick. The timer's id is stored by then,
  // so the handler can remove the timer if the time is already up.
  InviteTimerHandler();
}

void PartnerItemLogic::RemoveInviteTimer() {
  XTime::Instance()->RemoveTimer(_inviteTimerId);
}

void PartnerItemLogic::InviteTimerHandler() {
  const int remaining = _itemVO->GetTimeRemaining();
  _inviteTimerTxt->SetText(ComUtils::StampToStringConvert(remaining));
  if (remaining >= 1) return;

  // Removed before the arrival is handled, so that another tick does not announce it again.
  RemoveInviteTimer();
  PartnerComingHandler();
}

void PartnerItemLogic::PartnerComingHandler() {
  // An arrival changes only the control; the title and the portrait stay as they are.
  _itemVO->status = PartnerStatus::ShowFollow;
  ShowControl();
  UIEx::ShowQTanIn(*_followBtn);
  PartnerManager::Instance().PartnerIsComming(*_itemVO);
}

// A card that is scrolled half out of the list would show half a tip.
void PartnerItemLogic::LockedClick() {
  Handle<Node> frame = _rootObj;
  // Climbs from the card to the frame. A shorter chain of ancestors ends in null, and then no tip
  // is shown.
  for (int i = 0; i < kListFrameDepth && frame; ++i) frame = frame->Parent();
  // The lock's position is turned into the frame's own coordinates, since LocalRect is given in
  // those.
  if (!frame || !frame->GetRectTransform()->LocalRect().Contains(Vec2(frame->ToLocal(_lockedRoot->Position())))) return;

  PartnerManager::Instance().ShowLockTips(*_itemVO, *_rootObj);
}

void PartnerItemLogic::UnlockClick() {
  PartnerManager::Instance().ShowUnlockTips(*_itemVO, *_rootObj);
}

void PartnerItemLogic::InviteClick() {
  PartnerManager::Instance().InvitePartner(*_itemVO);
}

void PartnerItemLogic::FollowClick() {
  PartnerManager& manager = PartnerManager::Instance();
  // The present follower is rested before this companion takes over, so that the two roles do not
  // overlap.
  manager.RestCurrent();

  // A companion that follows is offered the rest button next.
  _itemVO->status = PartnerStatus::ShowRest;
  ShowControl();
  UIEx::ShowQTanIn(*_restBtn);
  manager.FollowHandler(*_itemVO, /*delay=*/false);
  manager.OnClose();
}

void PartnerItemLogic::RestClick() {
  // The reverse of FollowClick: a resting companion can be asked to follow again.
  _itemVO->status = PartnerStatus::ShowFollow;
  ShowControl();
  UIEx::ShowQTanIn(*_followBtn);
  PartnerManager::Instance().RestHandler(*_itemVO);
  PartnerManager::Instance().OnClose();
}

}  // namespace Tessel
