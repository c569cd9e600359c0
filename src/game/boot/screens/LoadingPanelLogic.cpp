/*
 * Drives the loading screen from the LoadProgress it shares with UIDataModule. Each frame it asks
 * that module to advance the value, then derives both the bar's width and the status line from it.
 * Fonts and static data are announced by separate events that may come in either order, so each
 * sets its own flag, and a text is refreshed only once what it needs is there. The picture behind
 * the bar is told of each show and hide, because it counts its users.
 */
#include "engine/base/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "game/boot/screens/LoadingPicItemLogic.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/resources/assets/AssetsModule.h"
#include "game/resources/download/EntiretyDownloadManager.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {
namespace {

constexpr int kFallbackTipText = 1101;
constexpr int kDownloadingText = 1217;
constexpr int kCheckingText = 1248;
constexpr int kPreparingText = 1249;
constexpr int kDownloadingMapText = 1250;
constexpr int kEnteringText = 1251;

constexpr int CHANGE_DELAY = 5000;  // Milliseconds for each tip.
constexpr float kMaxBarWidth = 1596;

// What the line above the bar says up to a percentage.
struct Phase {
  // An inclusive bound in percent. Tables must list their phases in rising order, since the first
  // match wins.
  int upTo;
  int text;
};

constexpr Phase kBootPhases[] = {
    {5, kCheckingText}, {10, kPreparingText}, {55, kDownloadingText}, {90, kDownloadingMapText}, {100, kEnteringText}};
constexpr Phase kMapPhases[] = {{20, kPreparingText}, {89, kDownloadingMapText}, {100, kEnteringText}};

// Takes the first phase whose bound is not below the percentage: with kBootPhases, 10 still gives
// kPreparingText and 11 gives kDownloadingText. Beyond the last bound the result is empty, which
// hides the line.
std::string PhaseText(std::span<const Phase> phases, int percent) {
  for (const Phase& phase : phases) {
    if (percent > phase.upTo) continue;

    const std::string text = Localization::Get(phase.text);
    const bool showsSizes = phase.text == kDownloadingText || phase.text == kDownloadingMapText;
    return showsSizes ? EntiretyDownloadManager::GetIns().getShowText(text) : text;
  }
  return {};
}

// Picks one entry at random from a list separated by semicolons.
int RandomTextIndex() {
  const std::vector<std::string> keys = Split(Options::GetStrOption(OptionId::OP_LOADING_TEXT), ';');
  return ParseInt(keys[Random::Shared().Next(Count(keys))], kFallbackTipText);
}

// Covers the boot and every map load with a picture, a bar, changing tips and a line on what is going on. It is shown
// before any table or font has loaded, and gains its texts as they arrive.
class LoadingPanelLogic : public BaseUIPanel {
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;
  void OnFrameUpdate(int64_t time, int delta) override;

  void OnFontLoaded();
  void OnStaticLoaded();
  void RefreshLoadText();
  void RefreshResText(const UIDataModule& uiData);

  Handle<RectTransform> _loadingImg;
  Handle<Text> _loadingTxt;
  Handle<Text> _loadingResTxt;
  Ref<LoadingPicItemLogic> _picLogic;
  int _changeTextDelay = CHANGE_DELAY;
  bool _dataLoaded = false;
  // True only when both fonts are set. Until then RefreshResText does not run, as it would enable
  // a text that has no font.
  bool _hasFonts = false;
};

const PanelRegistration<LoadingPanelLogic> kRegistration(UIPanel::Loading);

void LoadingPanelLogic::OnInit() {
  DataDispatcher& events = TesselGame::GetDataDispatcher();
  events.RegisterDataListener(GameEvents::EVENT_LOADINGFONT_LOADED, {this, [this](auto...) { OnFontLoaded(); }});
  events.RegisterDataListener(GameEvents::EVENT_AFTER_STATICDATA_LOAD, {this, [this](auto...) { OnStaticLoaded(); }});

  Bind(_loadingImg, "LoadingBack/silderMask");
  Bind(_loadingTxt, "LoadingTxt");
  Bind(_loadingResTxt, "LoadingRes");
  _picLogic = MakeRef<LoadingPicItemLogic>(*GetUIGameObject("LoadingPicItem"));
  // The fonts may have loaded before this panel was made. If not, this call disables the texts
  // until the event arrives.
  OnFontLoaded();
}

void LoadingPanelLogic::OnFontLoaded() {
  const Ref<Font> black = AssetsModule::Get().GetFontByKey(AssetsModule::kBlackFont);
  const Ref<Font> medium = AssetsModule::Get().GetFontByKey(AssetsModule::kMediumFont);
  _loadingTxt->SetEnabled(black != nullptr);
  _loadingResTxt->SetEnabled(medium != nullptr);
  if (black) _loadingTxt->SetFont(black);
  if (medium) _loadingResTxt->SetFont(medium);
  _hasFonts = black && medium;
}

void LoadingPanelLogic::OnStaticLoaded() {
  _dataLoaded = true;
  RefreshLoadText();
}

// Does nothing before the static data is in, so OnShow and the tip timer may call it at any time.
void LoadingPanelLogic::RefreshLoadText() {
  if (!_dataLoaded) return;

  const std::string key = ToText(RandomTextIndex());
  // A result equal to the key means that no text was found, and the previous tip stays.
  if (const std::string tip = Localization::Get(key); tip != key) _loadingTxt->SetText(tip);
}

void LoadingPanelLogic::OnShow() {
  GameManager::GetUIDataModule().LoadProgress = 0;
  _changeTextDelay = CHANGE_DELAY;
  RefreshLoadText();
  _picLogic->OnShow();
  // The first picture is forced until data has loaded; afterwards the current scene chooses.
  _picLogic->RefreshUI(/*lockOne=*/!GameManager::HasLoadedData);
}

void LoadingPanelLogic::OnHide() {
  // Later shows take their status lines from kMapPhases instead of kBootPhases.
  GameManager::GetUIDataModule().IsFirstLoading = false;
  _loadingImg->SetWidth(0);
  _picLogic->OnHide();
}

void LoadingPanelLogic::OnFrameUpdate(int64_t /*time*/, int delta) {
  UIDataModule& uiData = GameManager::GetUIDataModule();
  uiData.UpdateLoadProgress();
  // A progress of 0.5 gives a width of 798.
  _loadingImg->SetWidth(uiData.LoadProgress * kMaxBarWidth);

  _changeTextDelay -= delta;
  // The delay restarts in full, so any overshoot of a long frame is dropped and a single tip
  // follows, however many were due.
  if (_changeTextDelay < 1) {
    _changeTextDelay = CHANGE_DELAY;
    RefreshLoadText();
  }
  if (_hasFonts) RefreshResText(uiData);
}

void LoadingPanelLogic::RefreshResText(const UIDataModule& uiData) {
  const std::span<const Phase> phases = uiData.IsFirstLoading ? std::span<const Phase>(kBootPhases) : kMapPhases;
  // Without static data the text is empty, so the line is switched off rather than filled from
  // tables not yet loaded.
  const std::string text = _dataLoaded ? PhaseText(phases, ToInt(uiData.LoadProgress * 100)) : std::string();
  _loadingResTxt->SetEnabled(!text.empty());
  if (!text.empty()) _loadingResTxt->SetText(text);
}

}  // namespace

}  // namespace Tessel
