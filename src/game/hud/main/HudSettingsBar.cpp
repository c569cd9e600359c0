/*
 * Runs the settings bar: its width, its unread badges, the see-through switch and the download
 * button. Two flags live in UIDataModule instead of here: SettingFoldStatus, which is true while
 * the bar is unfolded, and HideStatus, which is true while the world is see-through. A tap flips
 * its flag first and then redraws from it. Unread events redraw their badge and, on a folded bar,
 * the width too.
 */
#include "game/hud/main/HudSettingsBar.h"

#include "engine/device/Application.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/events/mail/MailModule.h"
#include "game/events/notices/NoticeModule.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/main/MainUIPanelLogic.h"
#include "game/resources/download/PreDownloadSceneModule.h"
#include "game/sdk/LarkSdkManager.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/staticdata/Localization.h"
#include "game/ui/UICollection.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

constexpr float kNarrowWidth = 180;
constexpr float kWidthWithMail = 263;
constexpr float kWidthWithNotice = 350;
// The unfolded bar takes this width without the developer button and the next one with it.
constexpr float kWideWidth = 430;
constexpr float kDeveloperWidth = 530.8f;
constexpr float kFoldSeconds = 0.3f;

// The sprite shows what a tap will do, not the present state: this one is used while the bar is
// folded, the next while it is unfolded.
constexpr char kUnfoldSprite[] = "UI/main/main_button_5";
constexpr char kFoldSprite[] = "UI/main/main_button_4";
constexpr char kSeeThroughSprite[] = "UI/main/main_button_6";
constexpr char kSolidSprite[] = "UI/main/main_button_2";

constexpr int kNoNoticesText = 1235;

// Decides the button's visibility, the unfolded width and whether a tap acts, so the three stay in
// agreement.
bool HasDeveloperButton() {
  return Application::IsDeveloper() || !LarkSdkManager::GetIns().GetUseSDKState();
}

int UnreadMails() {
  return FindModule<MailModule>(GameModule::Mail)->unRead_mails_count();
}

NoticeModule& Notices() {
  return *FindModule<NoticeModule>(GameModule::Notice);
}

float BtnMaxWid() {
  return HasDeveloperButton() ? kDeveloperWidth : kWideWidth;
}

// The order of the tests matters. Unfolded, unread items play no part. Folded, notices come before
// mail: one unread notice gives 350 with or without mail, unread mail alone gives 263, and nothing
// unread gives 180.
float BarWidth() {
  if (GameManager::GetUIDataModule().SettingFoldStatus) return BtnMaxWid();
  if (Notices().UnReadCount() > 0) return kWidthWithNotice;
  return UnreadMails() > 0 ? kWidthWithMail : kNarrowWidth;
}

}  // namespace

void HudSettingsBar::OnInit() {
  Bind(_setBack, "SetBack");
  Bind(_foldImg, "FoldBtn");
  Bind(_hideImg, "HideBtn");
  Bind(_mailCntImg, "MailCntImg");
  Bind(_mailCntLbl, "MailCntLbl");
  Bind(_noticeCntImg, "noticeCntImg");
  Bind(_downloadBtn, "downloadBtn");
  Bind(_progress, "progress");
  GetUIGameObject("ForbidBtn")->SetActive(HasDeveloperButton());

  // Bound without the guard because RefreshSetting takes the frame's click itself. A guarded
  // binding would use it up first, and the refresh would then return early.
  BindButton("FoldBtn", {this, &HudSettingsBar::ChangeSettingFoldState});
  BindGuardedButton("SetBtn", OnSetClick);
  BindGuardedButton("mailBtn", OnMailClick);
  BindGuardedButton("noticeBtn", OnNoticeClick);
  BindGuardedButton("HideBtn", {this, &HudSettingsBar::OnHideSwitchClick});
  BindGuardedButton("ForbidBtn", OnForbidClick);
  BindButton("downloadBtn", OnDownDetail);
}

void HudSettingsBar::OnShow() {
  RefreshSetting();
  Listen({GameEvents::EVENT_MAIL_HAS_UNREAD}, {this, &HudSettingsBar::MailUnReadStuts});
  Listen({GameEvents::EVENT_NOTICE_HAS_UNREAD}, {this, &HudSettingsBar::NoticeUnReadStuts});
  Listen({GameEvents::EVENT_REFRESH_HALF_STATE}, {this, &HudSettingsBar::RefreshHalfState});
}

void HudSettingsBar::OnSceneEntered() {
  // Each scene is entered with the switch off, whatever it was in the last one.
  GameManager::GetUIDataModule().HideStatus = false;
  RefreshHideImgSprite();
}

void HudSettingsBar::UpdateBar() {
  const float progress = PreDownloadSceneModule::Get().DownProgress();
  // A negative progress hides the button; 0 already shows it, with an empty bar.
  _downloadBtn->SetActive(progress >= 0);
  _progress->SetFillAmount(progress);
}

void HudSettingsBar::RefreshSetting() {
  // Does nothing if another button has already taken this frame's click.
  if (!_hud.TakeClick()) return;

  const bool isWide = GameManager::GetUIDataModule().SettingFoldStatus;
  RefreshMailIcon();
  RefreshNoticeIcon();
  GameManager::SetUISprite(isWide ? kFoldSprite : kUnfoldSprite, _foldImg.Get());
  RefreshSetting_Wid();
  if (isWide) RefreshHideImgSprite();
}

void HudSettingsBar::RefreshSetting_Wid() {
  // A second change within the 0.3 seconds would leave two tweens pulling at the same size, so the
  // running one is stopped. The new one starts from the width reached so far and keeps the height.
  Tweens::Kill(*_setBack);
  Tweens::SizeDelta(*_setBack, {BarWidth(), _setBack->GetRectTransform()->SizeDelta().y}, kFoldSeconds);
}

void HudSettingsBar::RefreshMailIcon() {
  const int mails = UnreadMails();
  _mailCntImg->SetEnabled(mails > 0);
  _mailCntLbl->SetEnabled(mails > 0);
  _mailCntLbl->SetText(ToText(mails));
}

void HudSettingsBar::RefreshNoticeIcon() {
  // Notices get a mark without a number, unlike mail.
  _noticeCntImg->SetEnabled(Notices().UnReadCount() > 0);
}

void HudSettingsBar::RefreshHideImgSprite() {
  GameManager::SetUISprite(GameManager::GetUIDataModule().HideStatus ? kSeeThroughSprite : kSolidSprite,
                           _hideImg.Get());
}

// Folded, the bar grows or shrinks to the buttons that need attention.
void HudSettingsBar::MailUnReadStuts() {
  RefreshMailIcon();
  // An unfolded bar has a fixed width, so unread mail cannot change it.
  if (!GameManager::GetUIDataModule().SettingFoldStatus) RefreshSetting_Wid();
}

void HudSettingsBar::NoticeUnReadStuts() {
  RefreshNoticeIcon();
  if (!GameManager::GetUIDataModule().SettingFoldStatus) RefreshSetting_Wid();
}

// The switch was flipped elsewhere: only its sprite is out of date.
void HudSettingsBar::RefreshHalfState() {
  RefreshHideImgSprite();
}

void HudSettingsBar::ChangeSettingFoldState() {
  // A reference, so the flip is written straight into UIDataModule, where RefreshSetting and
  // BarWidth read it next.
  bool& isWide = GameManager::GetUIDataModule().SettingFoldStatus;
  isWide = !isWide;
  RefreshSetting();
}

void HudSettingsBar::OnHideSwitchClick() {
  bool& isSeeThrough = GameManager::GetUIDataModule().HideStatus;
  isSeeThrough = !isSeeThrough;
  RefreshHideImgSprite();
  GameWorld::GetIns().SetHalfShow(isSeeThrough);
  // Only switching on is reported, not switching off.
  if (isSeeThrough) BI::Instance().TraceEvent(BIEvent::kClickhalfres, {{BIKey::kMapId, GameManager::CurSceneID()}});
}

void HudSettingsBar::OnSetClick() {
  UICollection::GetIns().OpenUI(UIPanel::Setting, /*anim=*/true);
  CheckEditAndPlant();
}

void HudSettingsBar::OnMailClick() {
  if (!RefuseIfOff(StaticDataConst::MailOff)) UICollection::GetIns().OpenUI(UIPanel::Mail, /*anim=*/true);
}

void HudSettingsBar::OnNoticeClick() {
  // Counts all notices, not just unread ones, so the panel still opens when everything has been
  // read.
  if (Notices().NoticeCount() < 1) return GameManager::ShowHint(Localization::Get(kNoNoticesText));
  UICollection::GetIns().OpenUI(UIPanel::NoticePanel, /*anim=*/false);
}

void HudSettingsBar::OnDownDetail() {
  UICollection::GetIns().OpenUI(UIPanel::DownDetail, /*anim=*/true);
}

void HudSettingsBar::OnForbidClick() {
  // Asked again at the tap, because the button's visibility was settled once in OnInit.
  if (HasDeveloperButton()) UICollection::GetIns().OpenUI(UIPanel::GM, /*anim=*/false);
}

}  // namespace Tessel
