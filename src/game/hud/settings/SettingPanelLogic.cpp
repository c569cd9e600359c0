/*
 * Shows the player's id, the version and the switches for sound, music and notices, and opens the
 * panels behind the other buttons. The switches live in RoleModule: a click flips the value there,
 * and RefreshUI then draws everything from it, so the panel keeps no copy. The notice button does
 * not flip anything but leads to the notification list or, if notices are closed for the app, to a
 * message box.
 */
#include <stdexcept>

#include "engine/device/Application.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/E2J.h"
#include "game/inventory/role/RoleModule.h"
#include "game/net/account/AccountManager.h"
#include "game/net/login/PlayerModule.h"
#include "game/staticdata/Localization.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"
#include "game/ui/messagebox/MessageBoxInfo.h"

namespace Tessel {
namespace {

constexpr char kVersion[] = "v1.4.134.134";
constexpr int kShownIdLength = 9;

constexpr int kNoticesBlockedText = 1257;
constexpr int kNoticesBlockedTitle = 1279;
constexpr float kGoToSettingsWidth = 500;

// Counts characters, not bytes, so a cut cannot split a multi-byte one. The ending comes on top of
// maxLength: with 9 and "...", "1234567890" becomes "123456789...", twelve characters long, while
// a text of nine stays as it is. An empty text gives the ending alone, even where maxLength is
// below 1, as that is tested later.
std::string StringTruncat(const std::string& oldStr, int maxLength, const std::string& endWith) {
  if (oldStr.empty()) return endWith;
  if (maxLength < 1) throw std::invalid_argument("返回的字符串长度必须大于[0] ");

  const std::u32string characters = DecodeUtf8(oldStr);
  return Count(characters) <= maxLength ? oldStr : EncodeUtf8(characters.substr(0, maxLength)) + endWith;
}

// Switches sound and music, and leads to the notifications, the feedback form and the account.
class SettingPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_backImg, "BackGround");
    Bind(_offset, "Offset");
    Bind(_forbidSoundImg, "ForbidSoundImg");
    Bind(_forbidMusicImg, "ForbidMusicImg");
    Bind(_forbidNoticeImg, "ForbidNoticeImg");
    Bind(_uidTxt, "UidTxt");
    // May be absent from the layout, hence the test in RefreshUI.
    _versionTxt = FindOptional<Text>("VersionTxt");

    BindCloseButton("BackGround");
    BindCloseButton("CloseBtn");
    BindButton("SoundImg", {this, &SettingPanelLogic::OnSetSoundStatus});
    BindButton("MusicImg", {this, &SettingPanelLogic::OnSetMusicStatus});
    // This handler and the three below are static and use nothing of the panel, so they are bound
    // without an object.
    BindButton("NoticeImg", OnSetNoticeStatus);
    BindButton("CopyBtn", OnCopyClick);
    BindButton("ContactBtn", OnContactClick);
    BindButton("AccountImg", OnAccountClick);
  }

  void OnShow() override {
    RefreshUI();
    GameManager::PlaySoundByEnum(SoundID::Open_panel);
  }

  Handle<Node> AnimTran() const override { return _offset; }
  Handle<Node> MaskTran() const override { return _backImg; }

  void RefreshUI() {
    if (_versionTxt) _versionTxt->SetText(kVersion);
    // Shortened for display only; OnCopyClick takes the whole id.
    _uidTxt->SetText(StringTruncat(GameManager::GetPlayerModule().UID(), kShownIdLength, "..."));

    const RoleModule& role = GameManager::GetRoleModule();
    // The images are "forbidden" marks, so they show while the feature is closed.
    _forbidSoundImg->SetActive(role.IsCloseSound());
    _forbidMusicImg->SetActive(role.IsCloseMusic());
    _forbidNoticeImg->SetActive(role.IsCloseNotice());
  }

  void OnSetSoundStatus() {
    RoleModule& role = GameManager::GetRoleModule();
    role.SetIsCloseSound(!role.IsCloseSound());
    RefreshUI();
  }

  void OnSetMusicStatus() {
    RoleModule& role = GameManager::GetRoleModule();
    role.SetIsCloseMusic(!role.IsCloseMusic());
    RefreshUI();
  }

  static void OnSetNoticeStatus() {
    // Asks for the app-wide state, a different query from the IsCloseNotice that drives the mark.
    // The kinds can be chosen only while the app's notices are open.
    if (!GameManager::GetRoleModule().IsCloseAppNotice()) {
      return UIManager().OpenUI(UIPanel::Notifications, /*anim=*/true);
    }

    const Ref<MessageBoxInfo> box = MessageBoxInfo::Get();
    box->content = Localization::Get(kNoticesBlockedText);
    box->title = Localization::Get(kNoticesBlockedTitle);
    box->ok = "GO TO SETTINGS";
    box->okBtnWidth = kGoToSettingsWidth;
    // Static, so the box does not depend on this panel still being there when the button is
    // pressed.
    box->okCallback = OnOkCallBack;
    GameManager::ShowMessageBox(box, /*popTask=*/true);
  }

  static void OnOkCallBack() { E2J::Find()->OpenNotify(); }
  // Copies and says nothing, on every device.
  static void OnCopyClick() { Application::SetClipboardText(GameManager::GetPlayerModule().UID()); }
  static void OnContactClick() { UIManager().OpenUI(UIPanel::FeedBack, /*anim=*/true); }
  static void OnAccountClick() { AccountManager::Instance().Open(); }

  Handle<Node> _backImg;
  Handle<Node> _offset;
  Handle<Node> _forbidSoundImg;
  Handle<Node> _forbidMusicImg;
  Handle<Node> _forbidNoticeImg;
  Handle<Text> _uidTxt;
  Handle<Text> _versionTxt;
};

const PanelRegistration<SettingPanelLogic> kRegistration(UIPanel::Setting);

}  // namespace
}  // namespace Tessel
