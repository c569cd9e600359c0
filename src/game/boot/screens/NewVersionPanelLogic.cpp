/*
 * Fills a dialog with localized texts and leads to the store on confirmation, while cancelling
 * merely closes it. Fonts and texts take separate paths: fonts are applied at creation and again
 * whenever the loading fonts are announced, texts on every show. The panel can therefore be built
 * before its fonts exist.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/resources/assets/AssetsModule.h"
#include "game/sdk/LarkSdkManager.h"
#include "game/staticdata/Localization.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {
namespace {

constexpr int kTitleText = 1332;
constexpr int kContentText = 1333;
constexpr int kCancelText = 1334;
constexpr int kOkText = 1335;

// Offers the store page when the server knows a newer application.
class NewVersionPanelLogic : public BaseUIPanel {
  void OnInit() override;
  void OnShow() override;
  Handle<Node> AnimTran() const override { return _backImg; }
  Handle<Node> MaskTran() const override { return _bg; }

  void OnFontLoaded();
  void OnOkClick();

  Handle<Node> _bg;
  Handle<Node> _backImg;
  Handle<Text> _titleLbl;
  Handle<Text> _contentLbl;
  Handle<Text> _okLbl;
  Handle<Text> _cancelLbl;
};

const PanelRegistration<NewVersionPanelLogic> kRegistration(UIPanel::NewVersion);

void NewVersionPanelLogic::OnInit() {
  // Covers fonts that arrive after the panel is made; the direct call at the end of OnInit covers
  // those already loaded.
  TesselGame::GetDataDispatcher().RegisterDataListener(GameEvents::EVENT_LOADINGFONT_LOADED,
                                                       {this, [this](auto...) { OnFontLoaded(); }});
  Bind(_bg, "BackGround");
  Bind(_backImg, "BackImg");
  Bind(_titleLbl, "TitleLbl");
  Bind(_contentLbl, "ContentLbl");
  Bind(_okLbl, "OkBtn/OkLbl");
  // Both buttons call their label OkLbl, so the path must include the button to tell them apart.
  Bind(_cancelLbl, "CancelBtn/OkLbl");
  BindButton("OkBtn", {this, &NewVersionPanelLogic::OnOkClick});
  BindCloseButton("CancelBtn");
  OnFontLoaded();
}

// Each font is applied on its own, so one may arrive before the other. A missing font leaves its
// labels as they are, and repeated calls do no harm.
void NewVersionPanelLogic::OnFontLoaded() {
  const AssetsModule& assets = AssetsModule::Get();
  if (const Ref<Font> medium = assets.GetFontByKey(AssetsModule::kMediumFont)) _contentLbl->SetFont(medium);
  if (const Ref<Font> black = assets.GetFontByKey(AssetsModule::kBlackFont)) {
    for (const Handle<Text>& label : {_titleLbl, _okLbl, _cancelLbl}) label->SetFont(black);
  }
}

// Fetches the texts at each show, so they follow the localization as it stands at that moment.
void NewVersionPanelLogic::OnShow() {
  _titleLbl->SetText(Localization::Get(kTitleText));
  _contentLbl->SetText(Localization::Get(kContentText));
  _cancelLbl->SetText(Localization::Get(kCancelText));
  _okLbl->SetText(Localization::Get(kOkText));
  GameManager::PlaySoundByEnum(SoundID::Open_panel);
}

void NewVersionPanelLogic::OnOkClick() {
  CloseSelf();
  LarkSdkManager::GetIns().GotoAppStore();
}

}  // namespace

}  // namespace Tessel
