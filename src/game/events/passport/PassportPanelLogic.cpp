/*
 * Draws the pass whose id the UI data module holds as CurPassportID, so that id has to be set
 * before the panel opens. refreshItem rebuilds the view on show, after a purchase and when a
 * broadcast carries the open pass's id. Cards send draws straight to the passport module, while a
 * tap before the purchase comes back here and brings up a hint. Buying goes through the module
 * too, and success leads on to the Important panel.
 */
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/events/passport/PassportInfo.h"
#include "game/events/passport/PassportItemLogic.h"
#include "game/events/passport/PassportModule.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/framework/util/ComUtils.h"
#include "game/hud/UIDataModule.h"
#include "game/shop/bank/BankItemVO.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/PassportOpen.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIEx.h"
#include "game/ui/UIItemList.h"
#include "game/ui/tips/CommonHintItemLogic.h"

namespace Tessel {
namespace {

constexpr int kBuyFirstText = 1349;
constexpr int kOfferEndText = 2025;

int OpenedPassId() {
  return GameManager::GetUIDataModule().CurPassportID;
}

// One season pass: its price or bought mark, and its awards.
class PassportPanelLogic : public BaseUIPanel {
  void OnInit() override {
    Bind(_offset, "PanelRoot");
    Bind(_dateDescTxt, "DateDescTxt");
    Bind(_btnTxt, "BtnTxt");
    Bind(_buySucImg, "BuySuImg");
    Bind(_scrollRect, "ItemListBg/ResList");
    Bind(_tips, "Tips");
    _ppItems.Init(UIItem::PassportItem, GetUIGameObject("ResList/ItemGrid"));

    _buyBtn = BindButton("BuyBtn", {this, &PassportPanelLogic::OnBuyPassport});
    BindCloseButton("BackBtn");
    BindCloseButton("CloseBtn");
  }

  void OnShow() override {
    refreshItem();
    _scrollRect->SetHorizontalNormalizedPosition(0);
    GameManager::PlaySoundByEnum(SoundID::Open_panel);
    ListenWhileShown(GameEvents::EVENT_REFRESH_PASSPORTAWARD, {this, &PassportPanelLogic::RefreshPassport});
  }

  Handle<Node> AnimTran() const override { return _offset; }

  void RefreshPassport(int /*dataId*/, int64_t tag, IShareableData* /*data*/) {
    // The tag is the id of the pass that changed; news of other passes is ignored.
    if (tag == OpenedPassId()) refreshItem();
  }

  void refreshItem() {
    const Ref<PassportOpen> row = StaticDataFactory::findPassportOpen(OpenedPassId());
    const Ref<BankItemVO> product = row ? PassportModule::GetBankItemVO(row->getBankID()) : nullptr;
    // Without a product for sale the button keeps the text it had.
    if (product) _btnTxt->SetText(product->NotFormattedPriceStr());

    // The cards are reused, so all are hidden first, and they stay hidden when the pass isn't
    // active.
    _ppItems.HideAll();
    const Ref<PassportInfo> pass = GameManager::GetPassportModule().GetPassport(OpenedPassId());
    if (!pass) return;

    _dateDescTxt->SetText(Localization::Get(kOfferEndText, ComUtils::StampToStringFormatDay(pass->EndStamp())));
    // A pass finished since the login is still active and counts as bought.
    const bool isBought = pass->Status() == PassportStatus::Purchased || pass->Status() == PassportStatus::Finished;
    UIEx::SetActiveEx(_buyBtn, !isBought);
    _buySucImg->SetActive(isBought);
    ListAwards(*pass);
  }

  // By their status, the order of the sheet within one.
  static bool SortItem(const Ref<AwardItemInfo>& info1, const Ref<AwardItemInfo>& info2) {
    return info1->status < info2->status;
  }

  void ListAwards(const PassportInfo& pass) {
    // Sorts a copy, because the pass keeps its own list in the order in which it is saved.
    std::vector<Ref<AwardItemInfo>> awards = pass.Awards();
    // Awards in the states WaitDraw, CanDraw, Drawed, CanDraw are listed as second, fourth, first,
    // third. A plain sort could put the fourth ahead of the second.
    std::stable_sort(awards.begin(), awards.end(), SortItem);
    for (const Ref<AwardItemInfo>& award : awards) {
      PassportItemLogic& card = _ppItems.ShowNext();
      card.onNeedsPurchase = {this, &PassportPanelLogic::ShowTips};
      card.RefreshUI(award, pass.HaveExtraAward());
    }
  }

  // The returned handle goes into the next call, so a repeated tap hands over the hint already
  // made.
  void ShowTips() { _hint = GameManager::ShowCommonHint(_hint, _tips.Get(), {}, Localization::Get(kBuyFirstText)); }

  void OnBuyPassport() {
    const Ref<PassportOpen> row = StaticDataFactory::findPassportOpen(OpenedPassId());
    if (!row) return Debug::LogError("通行证数据为空，无法购买");
    GameManager::GetPassportModule().Buy({this, &PassportPanelLogic::OnPaySuccess}, nullptr, row->getBankID());
  }

  void OnPaySuccess() {
    refreshItem();
    // Set before the panel opens, so it already holds when that panel is shown.
    GameManager::GetUIDataModule().IsPassport = true;
    UIManager().OpenUI(UIPanel::Important, /*anim=*/true);
  }

  Handle<Node> _offset;
  Handle<Text> _dateDescTxt;
  Handle<Text> _btnTxt;
  Handle<Button> _buyBtn;
  Handle<Node> _buySucImg;
  Handle<ScrollRect> _scrollRect;
  Handle<Node> _tips;
  UIItemList<PassportItemLogic> _ppItems;
  Handle<CommonHintItemLogic> _hint;
};

const PanelRegistration<PassportPanelLogic> kRegistration(UIPanel::Passport);

}  // namespace
}  // namespace Tessel
