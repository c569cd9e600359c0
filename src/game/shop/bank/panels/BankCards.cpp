/*
 * Fills the shop's cards from a product and passes their taps on. The package card builds on the
 * plain one: its overrides call the base's binding, refresh and purchase and add their own parts
 * around them. RefreshUI stores the product that later taps act on, so it has to run before a card
 * can be tapped.
 */
#include "game/shop/bank/panels/BankCards.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/SuperItem.h"
#include "game/shop/RewardSlot.h"
#include "game/shop/bank/BankInfoModule.h"
#include "game/shop/bank/BankModule.h"

namespace Tessel {
namespace {

const ItemRegistration<BankNormalItemLogic> kNormalRegistration(UIItem::BankNormalItem);
const ItemRegistration<BankPackageItemLogic> kPackageRegistration(UIItem::BankPackageItem);

}  // namespace

void BankNormalItemLogic::OnInit() {
  Bind(_icon, "Icon");
  Bind(_mainItem, "MainItem");
  Bind(_buyBtnTxt, "BuyBtn/Text");
  // The method is virtual, so a tap on a package card reaches that card's own OnBuyClick.
  _buyBtn = BindButton("BuyBtn", {this, &BankNormalItemLogic::OnBuyClick});
}

void BankNormalItemLogic::RefreshUI(const Ref<BankItemVO>& product) {
  _itemVO = product;
  SetActive(product->visibleFlag);
  GameManager::SetUISprite(product->itemIcon, _icon.Get());
  FillRewardSlot(*_mainItem, *product->mainItem);
  _buyBtnTxt->SetText(product->NotFormattedPriceStr());
}

void BankNormalItemLogic::OnBuyClick() {
  GameManager::GetBankModule().Buy(_itemVO);
}

void BankPackageItemLogic::OnInit() {
  BankNormalItemLogic::OnInit();
  Bind(_titleTxt, "TitleTxt");
  Bind(_newIcon, "NewIcon");
  Bind(_items, "Items");
  Bind(_itemTemplate, _items, "ItemTemplate");
  BindButton("InfoBtn", {this, &BankPackageItemLogic::OnInfoClick});
}

void BankPackageItemLogic::OnEnable() {
  // The check covers a card that is enabled before OnInit has bound the button.
  if (_buyBtn) _buyBtn->SetInteractable(true);
}

void BankPackageItemLogic::RefreshUI(const Ref<BankItemVO>& product) {
  // Goes first because it stores the product that InitItems reads.
  BankNormalItemLogic::RefreshUI(product);
  _newIcon->SetActive(product->newFlag);
  _titleTxt->SetText(product->title);
  InitItems();
}

void BankPackageItemLogic::InitItems() {
  for (const Ref<SuperItem>& item : _itemVO->items) {
    const std::string name = ToText(item->ID());
    // An entry is named after its item's id, so a repeated refresh finds it and clones nothing;
    // without this the row would grow with each update.
    if (_items->FindChild(name)) continue;

    const Handle<Node> entry = _itemTemplate->Clone(_items.Get());
    entry->SetName(name);
    entry->SetActive(true);
    FillRewardSlot(*entry, *item);
  }
}

void BankPackageItemLogic::OnBuyClick() {
  // The button is locked before the purchase starts, so a second tap cannot follow the first. A
  // paid package stays tappable.
  UpdateFreeBtnStatus();
  BankNormalItemLogic::OnBuyClick();
}

// A free package is taken once; the button comes back when the card is shown again.
void BankPackageItemLogic::UpdateFreeBtnStatus() {
  _buyBtn->SetInteractable(!_itemVO->isFree);
}

void BankPackageItemLogic::OnInfoClick() {
  BankInfoModule::Get().ShowBankInfo(_itemVO);
}

}  // namespace Tessel
