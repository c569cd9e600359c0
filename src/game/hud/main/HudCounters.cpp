/*
 * Shows the level with its experience bar, and strength, gold and diamonds as numbers that run
 * towards the balance. OnShow sets everything to the current balances and then listens for
 * changes. A change event or ShowGain moves a target, and OnFrameUpdate advances what is shown and
 * redraws the counters that changed. The texts therefore come from the running counters, not from
 * the role's balances, which may be ahead while icons are still flying. Experience follows the
 * same pattern with a level and a fill of its own.
 */
#include "game/hud/main/HudCounters.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/framework/util/ComUtils.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/flying/ModuleTool.h"
#include "game/hud/main/MainUIPanelLogic.h"
#include "game/inventory/items/ItemSource.h"
#include "game/inventory/role/RoleModule.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/LevelUp.h"
#include "game/ui/UICollection.h"

namespace Tessel {
namespace {

// A whole bar takes 1250 ms, a quarter of it about 313 ms.
constexpr float kExpAddSpeed = 0.0008f;  // Of the bar, each millisecond.

constexpr int kLowPhy = 4;
constexpr Color kLowPhyColor = Color::FromRgb(0xff6a5e);
constexpr Color kFullPhyColor = Color::FromRgb(0xc8ff7a);

RoleModule& Role() {
  return GameManager::GetRoleModule();
}

// What a new level brings, a tutorial's reward, the first bag and a purchase delivered again after a restart are
// granted without flying icons, so no arrival would count them.
bool ComesWithoutIcons(std::string_view source) {
  constexpr std::string_view kIconless[] = {ItemSource::LevelUp, ItemSource::NewHand, ItemSource::Baginit,
                                            ItemSource::RepairOrder};
  return std::ranges::find(kIconless, source) != std::end(kIconless);
}

// Nothing for a level without a row. The last level needs no experience, and its bar is full.
std::optional<float> ExpFill() {
  const Ref<LevelUp> row = StaticDataFactory::findLevelUp(Role().Level());
  if (!row) return std::nullopt;
  // The cast keeps the fraction: 30 of 120 gives 0.25, where whole numbers would give 0.
  return row->getNeedExp() > 0 ? static_cast<float>(Role().Exp()) / row->getNeedExp() : 1;
}

}  // namespace

void HudCounters::OnInit() {
  Bind(_expBar, "ExpBar");
  Bind(_levelTxt, "LevelTxt");
  Bind(_phyBar, "PhyBar");
  Bind(_phyTxt, "Top/PhyTxt");
  Bind(_goldTxt, "GoldTxt");
  Bind(_diamondTxt, "DiamondTxt");
  Bind(_goldRedIcon, "GoldRedIcon");
  Bind(_diamondRedIcon, "DiamondRedIcon");

  for (const char* name : {"GoldBack", "GoldAddBtn", "GoldIcon"}) BindGuardedButton(name, OnOpenGoldBankClick);
  for (const char* name : {"DiamondBack", "DiamondAddBtn", "DiamondIcon"}) {
    BindGuardedButton(name, OnOpenDiamondBankClick);
  }
}

void HudCounters::OnShow() {
  // The counters need the balances before Redraw, which prints what the counters show.
  _phy.Reset(Role().Phy());
  _gold.Reset(Role().Gold());
  _diamond.Reset(Role().Diamond());
  Redraw();
  InitExpFillAmount();

  ListenToBalances();
  ListenForTag(GameEvents::EVENT_COIN_BANK_UNREAD, {this, &HudCounters::RefreshCoinUnreadStatus});
  ListenForTag(GameEvents::EVENT_DIAMOND_BANK_UNREAD, {this, &HudCounters::RefreshDiamondUnreadStatus});
}

void HudCounters::RefreshCoinUnreadStatus(int tag) {
  _goldRedIcon->SetActive(tag == 1);
}

void HudCounters::RefreshDiamondUnreadStatus(int tag) {
  _diamondRedIcon->SetActive(tag == 1);
}

void HudCounters::ListenToBalances() {
  Listen({GameEvents::EVENT_UPDATE_PHY}, {this, &HudCounters::UpdatePhy});
  Listen({GameEvents::EVENT_UPDATE_GOLD}, {this, &HudCounters::UpdateGold});
  Listen({GameEvents::EVENT_UPDATE_DIAMOND}, {this, &HudCounters::UpdateDiamond});
  Listen({GameEvents::EVENT_UPDATE_ALL_CURRENCY}, {this, &HudCounters::UpdateAllCurrency});
  Listen({GameEvents::EVENT_REFRESH_MAIN_PHY_UI}, {this, &HudCounters::ForceRefreshPhy});
  Listen({GameEvents::EVENT_UPDATE_ITEM_WITH_USEITEM}, {this, &HudCounters::OnItemGained});
}

// A gain waits for its icon; a cost shows at once.
void HudCounters::UpdateGold() {
  // A fall from 500 to 450 sets the new target here. A rise to 550 is left to ShowGain,
  // OnItemGained or UpdateAllCurrency.
  if (Role().Gold() < Role().OldGold()) _gold.Retarget(Role().Gold());
}

void HudCounters::UpdateDiamond() {
  if (Role().Diamond() < Role().OldDiamond()) _diamond.Retarget(Role().Diamond());
}

void HudCounters::ForceRefreshPhy() {
  // Makes no comparison with the old strength, so a gain is taken up here without waiting for an
  // icon.
  _phy.Retarget(Role().Phy());
}

// No icon flies for strength that comes with time or with a new level.
void HudCounters::UpdatePhy() {
  const std::string& source = Role().UpdatePhySource;
  if (Role().Phy() < Role().OldPhy() || source == ItemSource::AutoRecover || source == ItemSource::LevelUp) {
    _phy.Retarget(Role().Phy());
  }
}

// The id may be a use item, which is counted as what it gives.
void HudCounters::OnItemGained() {
  const UIDataModule& data = GameManager::GetUIDataModule();
  // Gains that do have icons are left to ShowGain; counting them here would run the number before
  // the icon lands.
  if (!data.IsGainItem || !ComesWithoutIcons(data.UpdateItemSource)) return;

  switch (ModuleTool::GetFlyTarget(data.UpdateItemID)) {
    case FlyTarget::Gold: return _gold.Retarget(Role().Gold());
    case FlyTarget::Diamond: return _diamond.Retarget(Role().Diamond());
    case FlyTarget::Phy: return _phy.Retarget(Role().Phy());
    default: return;
  }
}

void HudCounters::UpdateAllCurrency() {
  _gold.Retarget(Role().Gold());
  _diamond.Retarget(Role().Diamond());
  _phy.Retarget(Role().Phy());
}

void HudCounters::ShowGain(int moneyId, int addCnt) {
  switch (moneyId) {
    case kDiamondId: return _diamond.Retarget(Role().Diamond(), addCnt);
    case kGoldId: return _gold.Retarget(Role().Gold(), addCnt);
    // Experience has no use for addCnt: its target is a share of the current level, read afresh
    // from the role. Ids without a case change nothing.
    case kExpId: return ReSetExpAnimTarget();
    case kPhyId: return _phy.Retarget(Role().Phy(), addCnt);
  }
}

void HudCounters::OnFrameUpdate(int delta) {
  UpdateExpAnim(delta);
  // A text is written again only in frames in which its counter reports a change.
  if (_phy.Advance(delta)) RefreshPhy();
  if (_gold.Advance(delta)) RefreshGold();
  if (_diamond.Advance(delta)) RefreshDiamond();
}

void HudCounters::InitExpFillAmount() {
  // Current and target values start equal, so the bar stands still after opening. If the level has
  // no row, the previous fill is kept.
  _curLevel = _tarLevel = Role().Level();
  _curFillAmount = _tarFillAmount = ExpFill().value_or(_curFillAmount);
  _expBar->SetFillAmount(_curFillAmount);
  _levelTxt->SetText(ToText(_curLevel));
}

void HudCounters::ReSetExpAnimTarget() {
  const std::optional<float> fill = ExpFill();
  // Level and fill change together or not at all. A new level without its fill would send the bar
  // towards a stale target.
  if (!fill) return;
  _tarLevel = Role().Level();
  _tarFillAmount = *fill;
}

// The bar never runs backwards: it fills once for each level that it has to catch up.
void HudCounters::UpdateExpAnim(int delta) {
  const bool isBehind = _curLevel < _tarLevel;
  // On the same level, a target below the present fill leaves the bar where it is.
  if (!isBehind && _curFillAmount >= _tarFillAmount) return;

  // From level 3 at 0.9 to level 4 at 0.2 with frames of 16 ms, each step adds 0.0128. The eighth
  // reaches 1.0024, which empties the bar and shows level 4; sixteen more bring it to 0.2, where
  // the minimum below cuts off the overshoot.
  _curFillAmount += kExpAddSpeed * delta;
  if (!isBehind) {
    _curFillAmount = std::min(_curFillAmount, _tarFillAmount);
  } else if (_curFillAmount >= 1) {
    // What went past 1 is dropped, and at most one level is gained in a frame, however long the
    // frame was.
    _curFillAmount = 0;
    _levelTxt->SetText(ToText(++_curLevel));
  }
  _expBar->SetFillAmount(_curFillAmount);
}

void HudCounters::Redraw() {
  RefreshPhy();
  RefreshGold();
  RefreshDiamond();
}

HudCounters::PhyStatus HudCounters::GetPhyStatus(int cur, int max) {
  // With a maximum of 100, 4 is Low, 5 to 99 are Usual, and 100 or more is Full.
  if (cur <= kLowPhy) return PhyStatus::Low;
  return cur < max ? PhyStatus::Usual : PhyStatus::Full;
}

void HudCounters::RefreshPhy() {
  _hud.Tips().HidePhyTips();

  const int max = Role().MaxPhy();
  const PhyStatus status = GetPhyStatus(_phy.Shown(), max);
  const bool isLow = status == PhyStatus::Low;
  const bool isFull = status == PhyStatus::Full;
  const std::string amount = ComUtils::niceValue(_phy.Shown(), /*useM=*/true);
  // At or above the maximum the text drops the "/max" part.
  _phyTxt->SetText(isFull ? amount : amount + "/" + ToText(max));
  _phyTxt->SetColor(isFull ? kFullPhyColor : isLow ? kLowPhyColor : Color::White());
  // Full sets 1 directly, so strength beyond the maximum does not ask for more than a whole bar.
  _phyBar->SetFillAmount(isFull ? 1 : _phy.Running() / max);
}

void HudCounters::RefreshGold() {
  _goldTxt->SetText(ComUtils::niceValue_Diamond(_gold.Shown(), /*useM=*/true));
}

void HudCounters::RefreshDiamond() {
  _diamondTxt->SetText(ComUtils::niceValue_Diamond(_diamond.Shown(), /*useM=*/true));
}

void HudCounters::OnOpenGoldBankClick() {
  if (!MakeWayForBank()) return;
  GameManager::ShowBuyCoin();
  CheckEditAndPlant();
}

void HudCounters::OnOpenDiamondBankClick() {
  if (!MakeWayForBank()) return;
  GameManager::ShowBuyDiamond(/*isClick=*/true);
  CheckEditAndPlant();
}

// False when the bank may not open now.
bool HudCounters::MakeWayForBank() {
  if (NewHandManager::IsGuilding() || RefuseIfOff(StaticDataConst::RechageShopOff)) return false;
  // Panels and main UI states are cleared before the caller opens the bank, so this must not run
  // once the bank is up.
  UICollection::GetIns().HideAllUI(UIPanel::Main);
  GameManager::ClearAllMainUIState();
  return true;
}

}  // namespace Tessel
