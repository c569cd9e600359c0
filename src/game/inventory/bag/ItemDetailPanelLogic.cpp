/*
 * Fills a panel with an icon, a name and a description, picked from what UIDataModule holds when
 * the panel is shown. IsPassport is tested before ItemDetailID, so whoever opens the panel has to
 * set these first. Both buttons close through ClosePanel, which resets the flag, and OnHide
 * releases WaitForShowUI.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/ItemEx.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/Item.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {
namespace {

constexpr int kPassportNameText = 2026;
constexpr int kPassportDescText = 2027;

// Presents an important item, or the season pass, when it is gained.
class ItemDetailPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_offset, "Offset");
    Bind(_iconImg, "IconImg");
    Bind(_nameTxt, "NameTxt");
    Bind(_descTxt, "DescTxt");
    Bind(_effectObj, "Effect_sjxx");
    BindButton("OkBtn", {this, &ItemDetailPanelLogic::ClosePanel});
    // Offset is also the node that AnimTran hands out, so a tap on the panel's body closes it just
    // as OkBtn does.
    BindButton("Offset", {this, &ItemDetailPanelLogic::ClosePanel});
  }

  void OnShow() override {
    _effectObj->SetActive(true);
    const UIDataModule& uiData = GameManager::GetUIDataModule();
    // The pass needs no Item row here: its icon path and text ids are constants, and ItemDetailID
    // is not read for it.
    if (uiData.IsPassport) {
      Present("UI/main/main_button_tuitulibao", kPassportNameText, kPassportDescText);
    } else if (const Ref<Item> row = StaticDataFactory::findItem(uiData.ItemDetailID)) {
      Present(ItemEx::GetIconStrByID(row->getId()), row->getName(), row->getDesc());
    }
  }

  void OnHide() override { GameManager::GetUIDataModule().WaitForShowUI = false; }
  Handle<Node> AnimTran() const override { return _offset; }

  void Present(const std::string& icon, int nameText, int descText) {
    GameManager::SetUISprite(icon, _iconImg.Get());
    _nameTxt->SetText(Localization::Get(nameText));
    _descTxt->SetText(Localization::Get(descText));
  }

  void ClosePanel() {
    _effectObj->SetActive(false);
    // The flag is shared state: left set, it would make the next item shown here appear as the
    // pass.
    GameManager::GetUIDataModule().IsPassport = false;
    CloseSelf();
  }

  Handle<Node> _offset;
  Handle<Image> _iconImg;
  Handle<Text> _nameTxt;
  Handle<Text> _descTxt;
  Handle<Node> _effectObj;
};

const PanelRegistration<ItemDetailPanelLogic> kRegistration(UIPanel::Important);

}  // namespace

}  // namespace Tessel
