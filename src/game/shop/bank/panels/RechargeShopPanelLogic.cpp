/*
 * Fills a pop-up with three localized texts whenever it is shown and plays the opening sound; it
 * reads no product and starts no purchase.
 */
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/staticdata/Localization.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {
namespace {

constexpr int kTitleText = 1031;
constexpr int kDescriptionText = 1032;
constexpr int kPriceText = 1033;

// A fixed notice in the shape of an offer. Every button closes it.
class RechargeShopPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_offset, "Offset");
    Bind(_titleTxt, _offset, "TitleTxt");
    Bind(_descTxt, _offset, "DescTxt");
    Bind(_priceTxt, _offset, "PriceTxt");
    for (const char* name : {"BackGround", "Offset/CloseBtn", "Offset/SellBtn"}) BindCloseButton(name);
  }

  void OnShow() override {
    // The texts are fetched at each showing and not in OnInit, so a change in the localization
    // appears the next time the panel opens.
    _titleTxt->SetText(Localization::Get(kTitleText));
    _descTxt->SetText(Localization::Get(kDescriptionText));
    _priceTxt->SetText(Localization::Get(kPriceText));
    GameManager::PlaySoundByEnum(SoundID::Open_panel);
  }

  // BackGround lies outside this node, so it is not part of what is handed over for the animation.
  Handle<Node> AnimTran() const override { return _offset; }

  Handle<Node> _offset;
  Handle<Text> _titleTxt;
  Handle<Text> _descTxt;
  Handle<Text> _priceTxt;
};

const PanelRegistration<RechargeShopPanelLogic> kRegistration(UIPanel::Recharge);

}  // namespace
}  // namespace Tessel
