/*
 * Shows the contents of one package and lets the player buy it from there. The panel keeps no
 * product of its own: it asks BankInfoModule each time, so the module must hold one before the
 * panel is shown. Showing fills the texts, fits the height to the number of entries and clones a
 * node for each; hiding destroys the clones. A purchase goes to the bank module, while closing
 * goes through BankInfoModule.
 */
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/inventory/items/SuperItem.h"
#include "game/shop/RewardSlot.h"
#include "game/shop/bank/BankInfoModule.h"
#include "game/shop/bank/BankModule.h"
#include "game/shop/bank/BankUtil.h"
#include "game/ui/BaseUIPanel.h"

namespace Tessel {
namespace {

constexpr int kEntriesPerLine = 2;
// The panel's heights with one, two and three lines of entries.
constexpr float H1 = 572;
constexpr float H2 = 766;
constexpr float H3 = 960;

// Everything that is in one package.
class BankInfoPanelLogic : public BaseUIPanel {
  static Ref<BankItemVO> ItemVO() { return BankInfoModule::Get().ItemVO(); }

  void OnInit() override {
    Bind(_panelRoot, "Panel");
    Bind(_line1, "Lines/Line1");
    Bind(_line2, "Lines/Line2");
    Bind(_mainItem, "MainItem");
    Bind(_items, "Items");
    Bind(_itemTemplate, _items, "ItemTemplate");
    Bind(_buyBtnTxt, "BuyBtn/Text");
    // The template only serves as a model and stays hidden; InitItems switches on each clone it
    // makes.
    _itemTemplate->SetActive(false);
    BindButton("Back", {this, &BankInfoPanelLogic::OnClose});
    BindButton("BuyBtn", {this, &BankInfoPanelLogic::OnBuyClick});
  }

  void OnShow() override {
    FillRewardSlot(*_mainItem, *ItemVO()->mainItem);
    _buyBtnTxt->SetText(ItemVO()->NotFormattedPriceStr());
    InitSize();
    InitItems();
  }

  void OnHide() override { ClearItems(); }
  Handle<Node> AnimTran() const override { return _panelRoot; }

  // With two entries to a line, 2 entries give H1 and hide both line nodes, 3 or 4 give H2 and
  // show the first, and 5 or more give H3 and show both.
  void InitSize() {
    const int entries = Count(ItemVO()->items);
    const bool hasSecondLine = entries > kEntriesPerLine;
    const bool hasThirdLine = entries > 2 * kEntriesPerLine;
    _panelRoot->GetRectTransform()->SetHeight(hasThirdLine ? H3 : hasSecondLine ? H2 : H1);
    _line1->SetActive(hasSecondLine);
    _line2->SetActive(hasThirdLine);
  }

  void InitItems() {
    // Entries left from an earlier showing would otherwise appear beside the new ones.
    ClearItems();
    for (const Ref<SuperItem>& item : ItemVO()->items) {
      const Handle<Node> entry = _entries.emplace_back(_itemTemplate->Clone(_items.Get()));
      entry->SetName(ToText(item->ID()));
      entry->SetActive(true);
      FillRewardSlot(*entry->FindChild("Icon"), *item);
      // Money is described by its currency's name, other items by their own description.
      GetUIComponet<Text>(entry, "Des")->SetText(BankUtil::GetCurrencyDes(*item));
    }
  }

  void ClearItems() {
    // The nodes are destroyed before the list is emptied, since clearing the list first would lose
    // the handles needed to reach them.
    for (const Handle<Node>& entry : _entries) entry->Destroy();
    _entries.clear();
  }

  // A second tap while the panel fades must not take a free package again.
  void OnBuyClick() {
    if (IsOutAnim()) return;

    GameManager::GetBankModule().Buy(ItemVO());
    OnClose();
  }

  void OnClose() { BankInfoModule::Get().Close(); }

  Handle<Node> _panelRoot;
  Handle<Node> _line1;
  Handle<Node> _line2;
  Handle<Node> _mainItem;
  Handle<Node> _items;
  Handle<Node> _itemTemplate;
  Handle<Text> _buyBtnTxt;
  // Holds the clones only, so the template survives ClearItems.
  std::vector<Handle<Node>> _entries;
};

const PanelRegistration<BankInfoPanelLogic> kRegistration(UIPanel::BankInfo);

}  // namespace
}  // namespace Tessel
