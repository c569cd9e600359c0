/*
 * Shows the shop page that the bank info has set as current, and closes it through the bank
 * module. On showing, the balance and cards are filled first, then the layout is rebuilt, and the
 * row is anchored last, because the anchor depends on the width that the rebuild yields. Cards
 * carry their product's id as node name, which lets a page that is opened again reuse them.
 * Currency events then refresh the balance, and the bank's update event redraws the shown cards.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/util/ComUtils.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/shop/bank/BankModule.h"
#include "game/shop/bank/panels/BankCards.h"
#include "game/staticdata/Localization.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

constexpr int kTitleText = 1212;
constexpr Vec2 kLeftAnchor{0, 0.5f};
constexpr Vec2 kMiddleAnchor{0.5f, 0.5f};

// The shop's page of diamonds or of coins: a row of packages, then the plain packs. Both pages keep their cards.
class BankPanelLogic : public BaseUIPanel {
  static BankInfo& Info() { return GameManager::GetBankModule().Info(); }

  void OnInit() override {
    Bind(_panelRoot, "Panel");
    Bind(_titleTxt, "TitleRoot/TitleTxt");
    Bind(_currencyCountTxt, "TitleRoot/CurrencyCount");
    Bind(_coinImg, "TitleRoot/CoinImg");
    Bind(_diamondImg, "TitleRoot/DIamondImg");
    Bind(_itemsRoot, "ListView/Viewport/Content/Items");
    Bind(_packageItems, _itemsRoot, "PackageItems");
    Bind(_normalItems, _itemsRoot, "NormalItems");
    for (const char* name : {"Back", "TitleRoot/CloseImg/CloseBtn"}) BindButton(name, {this, &BankPanelLogic::OnClose});
  }

  void OnShow() override {
    _titleTxt->SetText(Localization::Get(kTitleText));
    UpdateCurrency();
    InitItems();
    ForceUpdate();
    UpdateAnchor();

    RefreshWhileShown({GameEvents::EVENT_UPDATE_DIAMOND, GameEvents::EVENT_UPDATE_GOLD},
                      {this, &BankPanelLogic::UpdateCurrency});
    RefreshWhileShown({GameEvents::EVENT_BANK_UPDATE}, {this, &BankPanelLogic::UpdateBank});
  }

  Handle<Node> AnimTran() const override { return _panelRoot; }

  void OnClose() { GameManager::GetBankModule().CloseAndSave(); }

  void UpdateCurrency() {
    // Without a current dictionary there is no page to describe, so the balance stays as it was.
    if (!Info().CurrentDict()) return;

    // Any type other than Coin is treated as the diamond page.
    const bool isCoin = Info().CurrentBankType() == BankType::Coin;
    const int currency = isCoin ? kGoldId : kDiamondId;
    UIEx::SetActiveEx(_coinImg, isCoin);
    UIEx::SetActiveEx(_diamondImg, !isCoin);
    _currencyCountTxt->SetText(ComUtils::niceValue_Diamond(GameManager::GetItemCnt(currency), /*useM=*/true));
    GameManager::SetUISprite(GameManager::GetMoneyIconStr(currency), (isCoin ? _coinImg : _diamondImg).Get());
  }

  void InitItems() {
    // The cards of the previous page are hidden, not destroyed. Clearing the map drops only the
    // handles; the nodes stay in their rows, where ShowCard finds them by name.
    for (const auto& [productId, card] : _shownCards) card->HideItem();
    _shownCards.clear();
    if (!Info().CurrentDict()) return;

    for (const auto& [productId, product] : *Info().CurrentDict()) {
      // A product of neither type gets no card.
      if (product->itemType == BankItemType::fixedType) InitNormalItem(product);
      if (product->itemType == BankItemType::packageType) InitPackageItem(product);
    }
  }

  void InitNormalItem(const Ref<BankItemVO>& product) { ShowCard(product, UIItem::BankNormalItem, _normalItems); }
  void InitPackageItem(const Ref<BankItemVO>& product) { ShowCard(product, UIItem::BankPackageItem, _packageItems); }

  void ShowCard(const Ref<BankItemVO>& product, UIItem kind, const Handle<Node>& row) {
    const Handle<Node> kept = row->FindChild(product->productId);
    // Package cards are handled through their base class too; RefreshUI is virtual, so they still
    // draw their title and contents.
    const auto card =
        kept ? kept->GetComponent<BankNormalItemLogic>() : UIManager().GetItem<BankNormalItemLogic>(kind, row);
    card->GetNode().SetName(product->productId);
    _shownCards[product->productId] = card;

    // Must come before RefreshUI, which reads visibleFlag to show or hide the card.
    GameManager::GetBankModule().CheckItemVisible(*product);
    card->RefreshUI(product);
  }

  void UpdateBank() {
    // Products are looked up by id, so allDict has to contain the id of each shown card. A refresh
    // can hide a card, which is why the layout is rebuilt afterwards.
    for (const auto& [productId, card] : _shownCards) card->RefreshUI(Info().allDict.at(productId));
    ForceUpdate();
  }

  void ForceUpdate() {
    // The two inner rows go before the root that contains them, as its size builds on theirs.
    for (const Handle<Node>& row : {_packageItems, _normalItems, _itemsRoot}) Layout::RebuildNow(*row);
  }

  // A short row stands in the middle; a long one starts at the left and scrolls.
  void UpdateAnchor() {
    const Handle<RectTransform> row = _itemsRoot->GetRectTransform();
    // In a parent 1000 wide, a row of 800 is centred and one of 1400 starts at the left; equal
    // widths also start at the left.
    const Vec2 anchor = row->Width() < _itemsRoot->Parent()->GetRectTransform()->Width() ? kMiddleAnchor : kLeftAnchor;
    row->SetAnchors(anchor, anchor);
    row->SetPivot(anchor);
    // Anchor and pivot share one point, so a zero position lays the row's middle on the parent's
    // middle, or its left edge on the parent's left edge. It also drops any offset from earlier
    // scrolling.
    row->SetAnchoredPosition({});
  }

  Handle<Node> _panelRoot;
  Handle<Text> _titleTxt;
  Handle<Text> _currencyCountTxt;
  Handle<Image> _coinImg;
  Handle<Image> _diamondImg;
  Handle<Node> _itemsRoot;
  Handle<Node> _packageItems;
  Handle<Node> _normalItems;
  // The current page's cards by product id; cards kept from the other page are not in it.
  OrderedMap<std::string, Handle<BankNormalItemLogic>> _shownCards;
};

const PanelRegistration<BankPanelLogic> kRegistration(UIPanel::Bank);

}  // namespace
}  // namespace Tessel
