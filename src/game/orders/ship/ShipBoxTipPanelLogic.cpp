/*
 * Shows what one box of the ship needs and what it earns, and loads it. The box is not passed in:
 * its row, column and position are read from UIDataModule, where the tapped box left them before
 * opening this panel. The goods are fetched anew for each refresh and each tap, so the amounts
 * follow the inventory as items change. Goods and coupons both end in ExchangeOrder, which hands
 * the exchange to MapItemHelper and closes the panel.
 */
#include "game/orders/ship/ShipBoxTipPanelLogic.h"

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundInfo.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/items/ItemEx.h"
#include "game/inventory/items/ItemSource.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/orders/TradePrompts.h"
#include "game/orders/ship/ShipOrderModule.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MerchantShip.h"
#include "game/ui/UICollection.h"
#include "game/ui/tips/CommonHintItemLogic.h"
#include "game/ui/widgets/LongPressButton.h"

namespace Tessel {
namespace {

const PanelRegistration<ShipBoxTipPanelLogic> kRegistration(UIPanel::ShipBoxTip);

constexpr int kNoCouponText = 1158;
constexpr float kHeight = 466.3f;
constexpr float kHeightWithCoupon = 574.13f;

// The pivot's y is measured in frame heights from the bottom edge. At -0.02 it lies just below the
// frame, which therefore stands above the box; at 1.05 it lies just over the top edge, and the
// frame hangs below. With a height of 466.3 the first leaves about 9.3 units, and the lift adds 20
// more.
struct Placing {
  Vec2 pivot;
  float lift;
};
const Placing kAboveBox{{0.5f, -0.02f}, 20};
const Placing kBelowBox{{0.5f, 1.05f}, -50};

// The column alone identifies the goods, as the lines of an order share their materials. The
// result can be empty, and callers check for that before using it.
Ref<SuperItem> CurSuperItem() {
  return GameManager::GetShipOrderModule().GetMaterial(GameManager::GetUIDataModule().CurClickShipOrderCol);
}

int CouponId() {
  return Options::GetIntOption(OptionId::OP_SHIP_COUPON_ID);
}

}  // namespace

void ShipBoxTipPanelLogic::OnInit() {
  Bind(_backImg, "BackImg");
  Bind(_rewardIcon1, "RewardIcon1");
  Bind(_rewardIcon2, "RewardIcon2");
  Bind(_rewardCntTxt1, "RewardCntTxt1");
  Bind(_rewardCntTxt2, "RewardCntTxt2");
  Bind(_iconImg, "ItemIcon");
  Bind(_needCntTxt, "NeedCntTxt");
  Bind(_bigScope, "BigScope");
  Bind(_quickBtn, "QuickBtn");
  Bind(_quickIcon, "QuickGrid/QuickIcon");
  Bind(_curQuickCntTxt, "CurQuickCntTxt");
  Bind(_needQuickCntTxt, "NeedQuickCntTxt");
  _downArrows = {GetUIGameObject("LeftDownImg"), GetUIGameObject("RightDownImg")};
  _upArrows = {GetUIGameObject("LeftUpImg"), GetUIGameObject("RightUpImg")};

  BindButton("LoadBtn", {this, &ShipBoxTipPanelLogic::OnLoadClick});
  BindButton("QuickBtn", {this, &ShipBoxTipPanelLogic::OnQuickClick});
  BindButton("BigScope", {this, &ShipBoxTipPanelLogic::OnFindItem});
  const Handle<LongPressButton> icon = GetUIComponet<LongPressButton>("ItemIcon");
  // The goods are looked up at the moment of the press, because this handler is added once while
  // the panel may open over many boxes.
  icon->onDown.Add(Action([icon] { TradePrompts::ShowHeldItemTip(CurSuperItem(), icon->GetNode()); }));
  icon->onUp.Add(&GameManager::HideCommonHint);
}

Handle<Node> ShipBoxTipPanelLogic::AnimTran() const {
  return &_backImg->GetNode();
}

void ShipBoxTipPanelLogic::OnShow() {
  RefreshUI();
  GameManager::PlaySoundByEnum(SoundID::Open_panel);
  // Item changes redraw the panel while it is open, so after buying the missing goods the count
  // and its colour are up to date for the next tap.
  RefreshWhileShown({GameEvents::EVENT_UPDATE_ITEM}, {this, &ShipBoxTipPanelLogic::RefreshUI});
  RefreshWhileShown({GameEvents::EVENT_CLOSE_TIP_UI}, {this, &ShipBoxTipPanelLogic::OnCloseClick});
}

void ShipBoxTipPanelLogic::RefreshUI() {
  RefreshCoupon();
  PlaceAtBox();
  if (const Ref<SuperItem> goods = CurSuperItem()) RefreshGoods(*goods);
  Layout::RebuildNow(_backImg->GetNode());
}

void ShipBoxTipPanelLogic::RefreshCoupon() {
  const int coupons = GameManager::GetItemCnt(CouponId());
  _curQuickCntTxt->SetText(ToText(coupons));
  _needQuickCntTxt->SetText("/1");
  // Without a coupon the quick button goes and the frame shrinks from 574.13 to 466.3, so that no
  // gap is left in its place.
  _quickBtn->SetActive(coupons > 0);
  _backImg->SetHeight(coupons > 0 ? kHeightWithCoupon : kHeight);
  if (coupons > 0) GameManager::SetUISprite(ItemEx::GetIconStrByID(CouponId()), _quickIcon.Get());
}

// There is no room above the first line.
void ShipBoxTipPanelLogic::PlaceAtBox() {
  const UIDataModule& ui = GameManager::GetUIDataModule();
  const bool isBelow = ui.CurClickShipOrderRow == 0;
  for (const Handle<Node>& arrow : _upArrows) arrow->SetActive(isBelow);
  for (const Handle<Node>& arrow : _downArrows) arrow->SetActive(!isBelow);

  const Placing& placing = isBelow ? kBelowBox : kAboveBox;
  Node& frame = _backImg->GetNode();
  // The tapped position is a scene position, whereas the frame is placed relative to its parent,
  // hence the conversion.
  const Vec3 box = frame.Parent()->ToLocal(ui.ClickShipItemPos);
  _backImg->SetPivot(placing.pivot);
  frame.SetLocalPosition({box.x, box.y + placing.lift, 0});
}

void ShipBoxTipPanelLogic::RefreshGoods(const SuperItem& goods) {
  GameManager::SetUISprite(goods.Icon(), _iconImg.Get());
  // The rewards are per unit of goods: an experience of 4 for 12 units shows 48. If the sheet has
  // no row for the goods, the reward texts and icons are left untouched.
  if (const Ref<MerchantShip> row = StaticDataFactory::findMerchantShip(goods.ID())) {
    GameManager::SetMoneyIcon(kExpId, _rewardIcon1.Get(), /*nativeSize=*/false);
    GameManager::SetMoneyIcon(kGoldId, _rewardIcon2.Get(), /*nativeSize=*/false);
    _rewardCntTxt1->SetText(ToText(row->getExp() * goods.Cnt()));
    _rewardCntTxt2->SetText(ToText(row->getPrice() * goods.Cnt()));
  }

  const bool isShort = !goods.OK();
  _bigScope->SetActive(isShort);
  _needCntTxt->GetRectTransform().SetHeight(isShort ? 100 : 50);
  // When goods are short, just the owned amount turns red, as in a red 3 before /10; with enough
  // of them the text has no markup.
  _needCntTxt->SetText(Format(isShort ? "<color=#DA3009>{0}</color>/{1}" : "{0}/{1}", goods.CurCnt(), goods.Cnt()));
}

// Buying what is missing does not load the box: that takes another tap.
void ShipBoxTipPanelLogic::OnLoadClick() {
  const Ref<SuperItem> goods = CurSuperItem();
  if (!goods) return;
  // The whole amount for the box is exchanged in one go; there is no partial loading.
  if (goods->OK()) return ExchangeOrder(goods->ID(), goods->Cnt());

  TradePrompts::OfferMissing({goods}, goods->LackNeedDiamond(),
                             {UIPanel::ShipOrder, UIPanel::ShipBoxTip, UIPanel::MessageBox},
                             ItemSource::SHIPORDERBUYMATERIAL);
}

void ShipBoxTipPanelLogic::OnQuickClick() {
  // The count is read again at the tap instead of relying on the button's visibility. The hint
  // covers the case in which the last coupon is gone by then.
  if (GameManager::GetItemCnt(CouponId()) > 0) return ExchangeOrder(CouponId(), 1);

  _hint = GameManager::ShowCommonHint(_hint, _rootObj.Get(), _rootObj->ToLocal(_quickBtn->Position()),
                                      Localization::Get(kNoCouponText));
}

void ShipBoxTipPanelLogic::ExchangeOrder(int useID, int useCnt) {
  // The positions of the reward icons are read before the panel closes, while they are still laid
  // out on screen.
  MapItemHelper::ExchangeShipOrder(useID, useCnt, _rewardIcon1->GetNode().Position(),
                                   _rewardIcon2->GetNode().Position());
  OnCloseClick();
}

void ShipBoxTipPanelLogic::OnClaimClick() {
  GameManager::ShowBuyDiamond(/*isClick=*/false);
  OnCloseClick();
}

void ShipBoxTipPanelLogic::OnFindItem() {
  const Ref<SuperItem> goods = CurSuperItem();
  // A false result leaves this panel and the order panel open. Both are closed only when the
  // search goes ahead, so that they do not cover it.
  if (!goods || !TradePrompts::FindSourceOrDescribe(goods->ID())) return;

  OnCloseClick();
  UIManager().CloseUI(UIPanel::ShipOrder, /*anim=*/true);
}

}  // namespace Tessel
