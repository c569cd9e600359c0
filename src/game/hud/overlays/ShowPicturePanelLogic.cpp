/*
 * Displays a picture with the settings its opener left in `UIDataModule`. While it is shown it
 * holds a `HideAll` state for the main HUD, added in `OnShow` and removed in `OnHide` under the
 * same id. `RefreshUI` reads the settings afresh, so it can be called again while the panel is
 * open.
 */
#include "game/hud/overlays/ShowPicturePanelLogic.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"

namespace Tessel {
namespace {

const PanelRegistration<ShowPicturePanelLogic> kRegistration(UIPanel::ShowPicture);

}  // namespace

void ShowPicturePanelLogic::OnInit() {
  Bind(_iconImg, "Picture");
  // Remembered once, so that each refresh adds `PicOffset` to the layout's position and offsets do
  // not pile up.
  _initPos = _iconImg->GetRectTransform().AnchoredPosition();
  _txt = FindOptional<Text>("text");
  if (_txt) _txt->SetEnabled(false);

  _okBtn = BindButton("ClaimBtn", {this, &ShowPicturePanelLogic::ClosePanel});
  BindButton("Offset", {this, &ShowPicturePanelLogic::ClosePanel});
}

void ShowPicturePanelLogic::OnShow() {
  RefreshUI();
  GameManager::GetUIDataModule().AddMainUIState(MainUIState::HideAll, UIId(), /*showAnim=*/false,
                                                /*clickCloseUI=*/false);
}

// A building names no caption, so the last one must not stay behind.
void ShowPicturePanelLogic::OnHide() {
  UIDataModule& uiData = GameManager::GetUIDataModule();
  uiData.RemoveMainUIState(UIId());
  uiData.picTextId = 0;
}

void ShowPicturePanelLogic::RefreshUI() {
  const UIDataModule& uiData = GameManager::GetUIDataModule();
  GameManager::SetUISprite(uiData.ShowPicIcon, _iconImg.Get(), /*nativeSize=*/true);
  _iconImg->GetRectTransform().SetAnchoredPosition(_initPos + uiData.PicOffset);
  _okBtn->GetNode().SetActive(!uiData.HideClose);
  if (!_txt) return;

  // An id without a text row, as after the reset to 0 in `OnHide` if no such row exists, switches
  // the caption off.
  const bool hasCaption = StaticDataFactory::findGameText(uiData.picTextId) != nullptr;
  if (hasCaption) _txt->SetText(Localization::Get(uiData.picTextId));
  _txt->SetEnabled(hasCaption);
}

void ShowPicturePanelLogic::ClosePanel() {
  // Hiding the claim button is not enough, since the "Offset" button calls this too.
  if (!GameManager::GetUIDataModule().HideClose) CloseSelf(/*anim=*/false);
}

}  // namespace Tessel
