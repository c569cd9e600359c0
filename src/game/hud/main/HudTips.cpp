/*
 * Shows the four tips on experience and strength and carries out the purchases offered in them.
 * Handlers fill in a tip's texts and then open it; CloseTip animates all four away, while Hide
 * removes one at once. A request for strength brings the total needed, which ShowBuyPhyTip keeps
 * in _needPhy so that OnBuyPhy can work out the shortfall afresh. The three purchases all end in
 * BuyPhy, which checks the diamonds before anything is exchanged.
 */
#include "game/hud/main/HudTips.h"

#include "engine/ui/Text.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/hud/main/HudCounters.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/role/RoleModule.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/LevelUp.h"
#include "game/ui/UICollection.h"
#include "game/ui/anim/UIAnimManager.h"

namespace Tessel {
namespace {

constexpr int kMissingExpText = 1027;
constexpr int kTopLevelText = 1194;
constexpr float kDiamondsPerPhy = 0.125f;
constexpr uint8_t kPhyShop = 1;

RoleModule& Role() {
  return GameManager::GetRoleModule();
}

// Rounds up, so a part of a diamond costs a whole one: 8 strength costs 1, and 20 comes to 2.5 and
// costs 3.
int PriceOf(int phy) {
  return CeilToInt(phy * kDiamondsPerPhy);
}

void BuyPhy(int amount, int price) {
  // Too few diamonds leads to the offer to buy some, and the purchase is dropped; having exactly
  // the price is enough.
  if (GameManager::GetItemCnt(kDiamondId) < price) return GameManager::ShowBuyDiamond(/*isClick=*/false);
  ItemHelper::ItemChangePhy(kDiamondId, price, kPhyId, amount, "BuyEnergy;" + ToText(kPhyId), /*fly=*/true,
                            ItemFlyType::Normal);
}

}  // namespace

void HudTips::Tip::Open() {
  // Stops a tip-out that is still running, whose callback would otherwise switch the node off
  // under the new animation.
  Hide();
  node->SetActive(true);
  _animation = UICollection::AnimManager().DoTemplate(*node, UIAnimTemplate::TipIn);
}

void HudTips::Tip::Close() {
  // A tip that is not showing is left alone, which lets CloseTip call this on all four.
  if (!node->IsActiveSelf()) return;
  if (_animation) _animation->Stop();
  // The node stays active until the animation ends. The callback holds its own copy of the node's
  // handle, not the Tip.
  _animation = UICollection::AnimManager().DoTemplate(*node, UIAnimTemplate::TipOut,
                                                      Action([tip = node] { tip->SetActive(false); }));
}

void HudTips::Tip::Hide() {
  // The member is cleared before Stop runs, so an animation is not stopped a second time by a
  // later Hide.
  if (_animation) std::exchange(_animation, nullptr)->Stop();
  node->SetActive(false);
}

void HudTips::OnInit() {
  Bind(_expTip.node, "ExpTipImg");
  Bind(_phyTip.node, "PhyTipImg");
  Bind(_fullPhyTip.node, "FullPhyTip");
  Bind(_needPhyTip.node, "NeedPhyTip");
  Bind(_expTipTxt, "ExpTipTxt");
  Bind(_timerTxt, "PhyTipImg/TimerTxt");
  Bind(_quickPhyTxt, "PhyValue2");
  Bind(_refillPriceTxt, "Price1Txt");
  Bind(_quickPriceTxt, "Price2Txt");
  Bind(_fullPhyTxt, "FullPhyTxt");
  Bind(_needPhyTxt, "NeedPhyTxt");
  Bind(_needPriceTxt, "NeedPriceTxt");

  for (const char* name : {"ExpBack", "ExpIcon"}) BindGuardedButton(name, {this, &HudTips::OnOpenExpTip});
  for (const char* name : {"PhyBack", "PhyIcon"}) BindGuardedButton(name, {this, &HudTips::OnOpenPhyTip});
  BindGuardedButton("PhyAddBtn", OnOpenResourceShop);
  BindButton("SellBtn1", OnRefillPhy);
  BindButton("SellBtn2", OnQuickBuyPhy);
  BindButton("SellBtn", {this, &HudTips::OnBuyPhy});
}

void HudTips::OnShow() {
  ListenForTag(GameEvents::EVENT_NEED_BUYPHY, {this, &HudTips::ShowBuyPhyTip});
  Listen({GameEvents::EVENT_HIDE_NEED_BUYPHY}, {this, &HudTips::HideBuyPhyTip});
  Listen({GameEvents::EVENT_CLOSE_TIP_UI}, {this, &HudTips::CloseTip});
}

void HudTips::RefreshRecovePhyTime() {
  // With strength at its maximum or above there is no next point to count down to, so the text is
  // left as it is.
  if (!_phyTip.node->IsActiveSelf() || Role().Phy() >= Role().MaxPhy()) return;
  _timerTxt->SetText(Role().GetLeftTime2NextPhy());
}

void HudTips::HidePhyTips() {
  _phyTip.Hide();
  _fullPhyTip.Hide();
}

void HudTips::OnOpenExpTip() {
  if (NewHandManager::IsGuilding()) return;

  const Ref<LevelUp> row = StaticDataFactory::findLevelUp(Role().Level());
  // A level without a row counts as needing 0, which selects the top-level text. Otherwise the
  // shortfall is shown, but at least 1: with 100 needed, 70 gives 30, and 100 still gives 1.
  const int needExp = row ? row->getNeedExp() : 0;
  _expTipTxt->SetText(needExp > 0 ? Localization::Get(kMissingExpText, std::max(needExp - Role().Exp(), 1))
                                  : Localization::Get(kTopLevelText));
  _expTip.Open();
}

void HudTips::OnOpenPhyTip() {
  if (NewHandManager::IsGuilding()) return;

  // Full strength gets a tip with just the numbers, and the purchase texts below are skipped.
  if (HudCounters::GetPhyStatus(Role().Phy(), Role().MaxPhy()) == HudCounters::PhyStatus::Full) {
    _fullPhyTxt->SetText(Format("<color=#7BA900>{0}</color>/{1}", Role().Phy(), Role().MaxPhy()));
    return _fullPhyTip.Open();
  }
  _quickPhyTxt->SetText(ToText(Options::GetIntOption(OptionId::OP_TQUICKBUY_PHY)));
  _refillPriceTxt->SetText(ToText(Options::GetIntOption(OptionId::OP_REFILL_PHY)));
  _quickPriceTxt->SetText(ToText(Options::GetIntOption(OptionId::OP_TQUICKBUY_PHY_COSR)));
  _phyTip.Open();
  // Has to follow Open, because it returns at once while the tip is inactive.
  RefreshRecovePhyTime();
}

void HudTips::ShowBuyPhyTip(int needPhy) {
  if (UICollection::GetIns().IsUIExist(UIPanel::ResourceShop)) return;

  _needPhy = needPhy;
  // A request for 30 with 10 in hand shows +20 at a price of 3.
  const int missing = needPhy - Role().Phy();
  _needPhyTxt->SetText("+" + ToText(missing));
  _needPriceTxt->SetText(ToText(PriceOf(missing)));
  // Removed without animation, so that the two strength tips do not overlap.
  _phyTip.Hide();
  _needPhyTip.Open();
}

// At once, without the tip-out animation.
void HudTips::HideBuyPhyTip() {
  _needPhyTip.Hide();
}

void HudTips::CloseTip() {
  for (Tip* tip : {&_expTip, &_phyTip, &_fullPhyTip, &_needPhyTip}) tip->Close();
}

// Strength may have come back since the tip opened.
void HudTips::OnBuyPhy() {
  _needPhyTip.Close();
  // If 30 were needed with 10 in hand and 4 have come back since, this buys 16 for 2 instead of 20
  // for 3. If nothing is missing any more, nothing is bought.
  const int missing = _needPhy - Role().Phy();
  if (missing > 0) BuyPhy(missing, PriceOf(missing));
}

void HudTips::OnRefillPhy() {
  const int missing = Role().MaxPhy() - Role().Phy();
  // The price is the same however much is missing, and at the maximum nothing is sold.
  if (missing > 0) BuyPhy(missing, Options::GetIntOption(OptionId::OP_REFILL_PHY));
}

void HudTips::OnQuickBuyPhy() {
  // Amount and price come from the same two options that OnOpenPhyTip shows.
  BuyPhy(Options::GetIntOption(OptionId::OP_TQUICKBUY_PHY), Options::GetIntOption(OptionId::OP_TQUICKBUY_PHY_COSR));
}

void HudTips::OnOpenResourceShop() {
  // The lesson is tested first, so that a tap during one does not bring up the closed box either.
  if (NewHandManager::IsGuilding() || RefuseIfOff(StaticDataConst::DiamondBuyPhyOff)) return;
  GameManager::OpenResShopPanel(kPhyShop, "主界面");
  CheckEditAndPlant();
}

}  // namespace Tessel
