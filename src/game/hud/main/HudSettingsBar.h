#pragma once

#include "game/hud/main/HudSection.h"

namespace Tessel {

// The fold-out bar with the settings, mail, notices and the see-through switch. Folded, it is just wide enough for the
// buttons that have something unread.
class HudSettingsBar : public HudSection {
 public:
  using HudSection::HudSection;

  void OnShow();
  void OnSceneEntered();
  // Shows how far the download in the background has come.
  void UpdateBar();

 private:
  void OnInit() override;
  void RefreshSetting();
  void RefreshSetting_Wid();
  void RefreshMailIcon();
  void RefreshNoticeIcon();
  void RefreshHideImgSprite();
  void MailUnReadStuts();
  void NoticeUnReadStuts();
  void RefreshHalfState();

  void ChangeSettingFoldState();
  void OnHideSwitchClick();
  static void OnSetClick();
  static void OnMailClick();
  static void OnNoticeClick();
  static void OnForbidClick();
  static void OnDownDetail();

  Handle<Node> _setBack;
  Handle<Image> _foldImg;
  Handle<Image> _hideImg;
  Handle<Image> _mailCntImg;
  Handle<Text> _mailCntLbl;
  Handle<Image> _noticeCntImg;
  Handle<Node> _downloadBtn;
  Handle<Image> _progress;
};

}  // namespace Tessel
