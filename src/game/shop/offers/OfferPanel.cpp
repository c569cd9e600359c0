/*
 * Runs the frame of an offer's panel and the cards in it. On showing, the panel hands its
 * countdown text to the manager, sets the title and lets the derived class make the cards.
 * RefreshUI fills a card with its package, and the buy button passes that package to the manager.
 * Panel and cards hold the manager by reference, so it must outlive them.
 */
#include "game/shop/offers/OfferPanel.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/SuperItem.h"
#include "game/shop/RewardSlot.h"
#include "game/shop/offers/OfferManager.h"
#include "game/shop/offers/OfferPackage.h"
#include "game/shop/offers/TimedOffer.h"
#include "game/ui/popups/PopTaskManager.h"

namespace Tessel {

// An override must call this too, or the handles that OnShow uses stay unbound.
void OfferPanel::OnInit() {
  Bind(_panelRoot, "PanelRoot");
  Bind(_titleTxt, "TitleTxt");
  Bind(_timerTxt, "TimerRoot/TimerTxt");
  Bind(_npc1, "Npc1");
  Bind(_npc2, "Npc2");
  const Action close{this, [this] { _manager.Close(); }};
  BindOnceIn("CloseBtn", close);
  BindOnceIn("BackBtn", close);
}

void OfferPanel::OnShow() {
  // The manager writes the remaining time at once and keeps the handle for its later ticks.
  _manager.InitDiscountPanelTimer(_timerTxt);
  _titleTxt->SetText(_manager.CurrentOffer().title);
  UpdateItemLogic();
  // Comes after UpdateItemLogic so that the layout takes in the new cards.
  Layout::RebuildNow(*_panelRoot);
}

void OfferPanel::OnOutAnim() {
  PopTaskManager::EndCurrent(_manager.PopupType());
}

void OfferPanel::UpdateNpcImg(int cardCount) {
  // With no cards both views are hidden, and the picture goes to the first.
  _npc1->SetActive(cardCount == 1);
  _npc2->SetActive(cardCount > 1);
  const Handle<Image> picture = GetUIComponet<Image>(cardCount > 1 ? _npc2 : _npc1, "Icon");
  GameManager::SetUISprite(_manager.CurrentOffer().npcImg, picture.Get());
}

OfferCard::OfferCard(OfferManager& manager, std::vector<const char*> slotNames)
    : _manager(manager), _slotNames(std::move(slotNames)) {}

void OfferCard::OnInit() {
  InitComponents();
  InitListeners();
}

void OfferCard::InitComponents() {
  Bind(_bonusRateTxt, "BonusRate");
  Bind(_bonusDesTxt, "BonusDes");
  Bind(_priceTxt, "BuyBtn/Text");
  Bind(_originalPriceTxt, "OriginalPrice");
}

void OfferCard::InitListeners() {
  BindButton("BuyBtn", {this, &OfferCard::OnBuyClick});
}

void OfferCard::RefreshUI(const Ref<OfferPackage>& package) {
  // Kept for OnBuyClick, which hands the manager the package last shown here.
  _packageVO = package;
  _bonusRateTxt->SetText(package->DiscountStr());
  _bonusDesTxt->SetText(OfferPackage::BonusStr());
  _priceTxt->SetText(package->FormattedPrice());
  _originalPriceTxt->SetText(package->OriginalPriceStr());

  for (int i = 0; i < Count(_slotNames); ++i) {
    const Handle<Node> slot = FindOptional(_slotNames[i]);
    // The index still moves on past a missing node, so later names keep matching their slots.
    if (!slot) continue;

    // Null past the end: a package with three slots on a card with five nodes hides the last two.
    const Ref<SuperItem> reward = ElementOr(package->slots, i);
    slot->SetActive(static_cast<bool>(reward));
    if (reward) FillRewardSlot(*slot, *reward, i == 0 ? package->bigIcon : "");
  }
}

// The card can still be hit while the panel of an ended offer fades, and before the panel, which comes by itself, has
// come in under a finger that was on its way to the map.
void OfferCard::OnBuyClick() {
  if (_manager.EntranceBtnVisible() && !_manager.IsPanelComingIn()) _manager.OnBuyClick(_packageVO);
}

}  // namespace Tessel
