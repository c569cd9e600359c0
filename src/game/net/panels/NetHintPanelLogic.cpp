/*
 * Shows the hint that lies in UIDataModule and runs the callback of the button pressed. OnInit
 * binds the nodes and buttons, and OnShow fills the title, the content and the buttons from the
 * shared fields. The title, the error and the labels are emptied as they are read, so a second
 * refresh in the same showing would fall back to the defaults.
 */
#include "game/net/panels/NetHintPanelLogic.h"

#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/resources/assets/AssetsModule.h"
#include "game/staticdata/Localization.h"

namespace Tessel {
namespace {

const PanelRegistration<NetHintPanelLogic> kRegistration(UIPanel::NetHint);

constexpr int kTitleText = 1010;
constexpr char kDefaultTitle[] = "ATTENTION!";
constexpr char kDefaultContent[] = "Not connected to the network, please check the network connection";
constexpr char kDefaultOkLabel[] = "Try Again";

constexpr float kPairedOkX = -190;
constexpr float kPairedOkWidth = 300;
constexpr float kSingleOkWidth = 416;
constexpr float kContentYBelowIcon = -82;
constexpr float kContentYAlone = 27;

UIDataModule& Hint() {
  return GameManager::GetUIDataModule();
}

// A missing text shows up either as an empty one or as a marker that names the key,
// "id:1010NOT_EXIST" for 1010. Both give the fallback.
std::string TextOr(int key, const char* fallback) {
  const std::string text = Localization::Get(key);
  return text.empty() || text == Format("id:{0}NOT_EXIST", key) ? fallback : text;
}

}  // namespace

void NetHintPanelLogic::OnInit() {
  Bind(_bg, "BackGround");
  Bind(_backImg, "BackImg");
  Bind(_titleLbl, "TitleLbl");
  Bind(_contentLbl, "ContentLbl");
  Bind(_okRectTransform, "OkBtn");
  Bind(_okLbl, "OkBtn/OkLbl");
  Bind(_cancelLbl, "CancelBtn/CancelLbl");
  Bind(_icon, _backImg, "Icon");

  // The callback fields are read at the press and not here, so the same bindings serve each later
  // hint.
  const Action cancel{this, [this] { Answer(Hint().NetHintCancelCallback); }};
  BindButton("OkBtn", {this, [this] { Answer(Hint().NetHintOkCallback); }});
  BindButton("CloseBtn", cancel);
  _cancelBtn = BindButton("CancelBtn", cancel);

  ApplyFonts();
  // A font that is not there yet is skipped by ApplyFonts and its labels keep the one they have;
  // this event brings the second try.
  TesselGame::GetDataDispatcher().RegisterDataListener(GameEvents::EVENT_LOADINGFONT_LOADED,
                                                       {this, [this](auto...) { ApplyFonts(); }});
}

void NetHintPanelLogic::ApplyFonts() {
  const auto assets = FindModule<AssetsModule>(GameModule::Assets);
  if (const Ref<Font> medium = assets->GetFontByKey("font/notosanshans-medium")) _contentLbl->SetFont(medium);
  if (const Ref<Font> black = assets->GetFontByKey("font/notosanshans-black")) {
    for (const Handle<Text>& label : {_okLbl, _titleLbl, _cancelLbl}) label->SetFont(black);
  }
}

void NetHintPanelLogic::OnShow() {
  RefreshTitle();
  RefreshContent();
  RefreshButtons();
  GameManager::PlaySoundByEnum(SoundID::Open_panel);
}

// The title, the error text, the labels and the icon hold for one showing only.
void NetHintPanelLogic::RefreshTitle() {
  const std::string title = std::exchange(Hint().hintTitleStr, "");
  _titleLbl->SetText(title.empty() ? TextOr(kTitleText, kDefaultTitle) : title);
}

void NetHintPanelLogic::RefreshContent() {
  const std::string error = std::exchange(Hint().hintErrorStr, "");
  // The error "timeout" with code 7 reads "timeout[7]". The code does not appear beside the
  // localized content.
  _contentLbl->SetText(error.empty() ? TextOr(Hint().NetHintContentID, kDefaultContent)
                                     : Format("{0}[{1}]", error, Hint().hintErrorCode));

  // The field goes back to true, although NetHint's own default is false. ShowNetHint writes it
  // each time, so the true counts only for a showing opened without it.
  const bool showIcon = std::exchange(Hint().NetHintShowIcon, true);
  _icon->SetActive(showIcon);
  _contentLbl->GetNode().GetRectTransform()->SetAnchoredPosition({0, showIcon ? kContentYBelowIcon : kContentYAlone});
}

void NetHintPanelLogic::RefreshButtons() {
  const std::string okLabel = std::exchange(Hint().hintOkStr, "");
  _okLbl->SetText(okLabel.empty() ? kDefaultOkLabel : okLabel);

  const std::string cancelLabel = std::exchange(Hint().hintCancelStr, "");
  const bool hasCancel = !cancelLabel.empty();
  _cancelLbl->SetText(cancelLabel);
  _cancelBtn->GetNode().SetActive(hasCancel);
  // Both layouts are set in full, since the last showing may have used the other one: alone, the
  // button sits at x 0 and is 416 wide; beside a cancel button it moves to -190 and shrinks to
  // 300.
  _okRectTransform->SetAnchoredPosition({hasCancel ? kPairedOkX : 0, _okRectTransform->AnchoredPosition().y});
  _okRectTransform->SetWidth(hasCancel ? kPairedOkWidth : kSingleOkWidth);
}

// The box closes first, so that the callback may open it again.
void NetHintPanelLogic::Answer(const Action& callback) {
  // A press while the box is already closing is dropped, so a double tap does not run the callback
  // twice.
  if (IsOutAnim()) return;

  CloseSelf();
  callback();
}

}  // namespace Tessel
