/*
 * Manages the menus at the sides: it registers their entries for sorting, shows or hides the
 * partner, candy and discount entries, and fills the lists of buffs and passes. ApplyState is the
 * main path; it sets the entries, refreshes both lists and then lays out the right menu. Buff
 * cells and pass icons are created on demand and kept for reuse, so the lists can be longer than
 * what is on show. Positions in the right menu are also stored in UIDataModule, and they are read
 * only after the layout has been rebuilt.
 */
#include "game/hud/main/HudMenus.h"

#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/events/candy/CandyManager.h"
#include "game/events/candy/CandyModule.h"
#include "game/events/partner/PartnerManager.h"
#include "game/events/passport/PassportIconLogic.h"
#include "game/events/passport/PassportInfo.h"
#include "game/events/passport/PassportModule.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/StaticDataConst.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/main/MainUIPanelLogic.h"
#include "game/inventory/buffs/BuffItemLogic.h"
#include "game/inventory/buffs/BuffModule.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/ui/UICollection.h"

namespace Tessel {

void HudMenus::OnInit() {
  Bind(_rightMenuGrid, "RightMenuGrid");
  Bind(_buffGrid, "BuffGrid");
  Bind(_partnerBtn, "PartnerBtn");
  Bind(_partnerIcon, "PartnerBtn/IconImg");
  Bind(_candy, "Candy");
  Bind(_candyPhyTxt, "Candy/PhyTxt");
  Bind(_discount, "Discount");

  BindGuardedButton("PartnerBtn", OnPartnerClick);
  BindGuardedButton("CandyBtn", OnCandyClick);
  BindGuardedButton("DiscountBtn", OnDiscountClick);
  // Comes last, because it hands over nodes that the lines above have bound.
  RegisterEntries();
}

void HudMenus::RegisterEntries() {
  _sortLogic.AddLeftMenu(MainUILeftMenu::FlowerMission, GetUIGameObject("FlowerMissionBtn"));
  _sortLogic.AddLeftMenu(MainUILeftMenu::SceneMission, GetUIGameObject("SceneMissionBtn"));
  // HudGifts switches this entry and the next two on and off; here they just receive their place
  // in the order.
  _sortLogic.AddLeftMenu(MainUILeftMenu::Online, GetUIGameObject("OnlineItem"));
  _sortLogic.AddLeftMenu(MainUILeftMenu::Survey, GetUIGameObject("SurveyItem"));
  _sortLogic.AddLeftMenu(MainUILeftMenu::Facebook, GetUIGameObject("FaceBookItem"));
  _sortLogic.AddLeftMenu(MainUILeftMenu::Partner, _partnerBtn);
  _sortLogic.AddRightMenu(MainUIRightMenu::Discount, _discount);
  _sortLogic.AddRightMenu(MainUIRightMenu::Candy, _candy);
  _sortLogic.SortMenu();
}

void HudMenus::OnShow() {
  Listen({GameEvents::EVENT_SHOW_PARTNER_BTN}, {this, &HudMenus::ShowPartnerBtn});
  Listen({GameEvents::EVENT_REFRESH_BUFF}, {this, &HudMenus::RefreshBuff});
  Listen({GameEvents::EVENT_REFRESH_PASSPORT_UNLOCK}, {this, &HudMenus::RefreshPassport});
  ListenForTag(GameEvents::EVENT_HIDE_PASSPORTICON, {this, &HudMenus::HidePassportIcon});
}

void HudMenus::OnSceneEntered() {
  InitCandyState();
  InitDiscountState();
}

// From here on the jar keeps its own texts up to date.
void HudMenus::InitCandyState() {
  // Writes the progress once before the manager takes over the text.
  RefreshCandyProgress();
  CandyManager::Instance().InitCandy(GetUIComponet<Text>("Candy/FullTxt"), _candyPhyTxt,
                                     GetUIComponet<Text>("Candy/TimerTxt"));
}

void HudMenus::InitDiscountState() {
  DiscountProManager::Instance().InitDiscountMainTimer(GetUIComponet<Text>("Discount/TimerTxt"));
}

void HudMenus::ApplyState(const MainUIStatePara& state) {
  CandyManager& candy = CandyManager::Instance();
  _partnerBtn->SetActive(state.showPartnerBtn && state.showFun && PartnerManager::Instance().EntranceBtnVisible());
  // The jar needs one condition more than its neighbours: its limit must not be used up.
  _candy->SetActive(state.showCandyBtn && state.showFun && candy.EntranceBtnVisible() && candy.LimitCountAvailable());
  _discount->SetActive(state.showDiscountBtn && state.showFun && DiscountProManager::Instance().EntranceBtnVisible());
  // Both lists are refreshed before the rebuild below, because the passes share the right menu's
  // grid with the jar. RefreshPassport rebuilds it too, but returns before that when passes are
  // not shown.
  RefreshBuff();
  RefreshPassport();

  // The jar's place depends on the entries above it.
  Layout::RebuildNow(*_rightMenuGrid);
  // A hidden jar has no place in the layout, so the last known position is kept.
  if (_candy->IsActiveSelf()) GameManager::GetUIDataModule().CanyPos = GetUIGameObject("CandyFlyTarget")->Position();
}

void HudMenus::ShowPartnerBtn() {
  // The state decides whether the button is visible, so it is applied before the icon is chosen.
  _hud.RefreshMainUIState();
  PartnerManager& partners = PartnerManager::Instance();
  if (partners.EntranceBtnVisible()) GameManager::SetUISprite(partners.GetIconHead(), _partnerIcon.Get());
}

void HudMenus::RefreshCandyProgress() {
  _candyPhyTxt->SetText(ToText(GameManager::GetCandyModule().Info().RuntimeData.currentProgress));
}

void HudMenus::RefreshBuff() {
  const Ref<MainUIStatePara> state = GameManager::GetUIDataModule().CurMainUIStatePara();
  const bool isShown = state->showBuff && !state->blur && state->showFun;
  BuffModule& buffs = GameManager::GetBuffModule();
  // The list grows to the highest number of buffs seen and does not shrink.
  while (Count(_buffItems) < buffs.BuffCnt()) {
    _buffItems.push_back(UICollection::GetIns().GetItem<BuffItemLogic>(UIItem::BuffItem, _buffGrid));
  }

  for (int i = 0; i < Count(_buffItems); ++i) {
    // After a drop from five buffs to three, cells 0 to 2 are filled again, and cells 3 and 4 are
    // switched off and unload their pictures. When buffs are hidden, all cells take the second
    // path.
    const bool isUsed = isShown && i < buffs.BuffCnt();
    _buffItems[i]->SetActive(isUsed);
    if (isUsed) {
      _buffItems[i]->RefreshUI(buffs.GetBuffInfoByIndex(i));
    } else {
      _buffItems[i]->UnloadImg();
    }
  }
}

void HudMenus::RefreshBuffTime() {
  for (const Handle<BuffItemLogic>& cell : _buffItems) cell->RefreshTime();
}

// The newest pass comes first.
void HudMenus::RefreshPassport() {
  UIDataModule& data = GameManager::GetUIDataModule();
  PassportModule& passes = GameManager::GetPassportModule();
  // Unlike the partner, candy and discount entries, the passes do not depend on showFun.
  const bool isShown = data.CurMainUIStatePara()->showPassportBtn;
  const int count = isShown ? passes.PassportCnt() : 0;
  // Cleared before the early return below, so no position of a hidden pass stays behind.
  data.PassportPosDic.clear();

  while (Count(_passportItems) < count) AddPassportIcon();
  for (int i = 0; i < Count(_passportItems); ++i) {
    _passportItems[i]->SetActive(i < count);
    // With three passes, icon 0 shows pass 2, icon 1 pass 1 and icon 2 pass 0.
    if (i < count) _passportItems[i]->RefreshUI(passes.GetPassportByIndex(count - 1 - i));
  }
  if (!isShown) return;

  // The order matters: sorting moves the entries, the rebuild turns that into positions, and the
  // loop then stores them under each pass's id.
  _sortLogic.SortMenu();
  Layout::RebuildNow(*_rightMenuGrid);
  for (int i = 0; i < count; ++i)
    data.PassportPosDic[_passportItems[i]->Info()->DataId()] = _passportItems[i]->WorldPos();
}

void HudMenus::AddPassportIcon() {
  const auto icon = UICollection::GetIns().GetItem<PassportIconLogic>(UIItem::PassportIcon, _rightMenuGrid);
  // Registers the icon without sorting; RefreshPassport sorts once after all the icons have been
  // added.
  _sortLogic.AddRightMenu(MainUIRightMenu::Passport, icon->Root());
  _passportItems.push_back(icon);
}

void HudMenus::HidePassportIcon(int dataId) {
  for (const Handle<PassportIconLogic>& icon : _passportItems) {
    // An icon may have no pass yet, hence the first test. The icon is merely switched off and
    // stays in the list, so the next RefreshPassport shows it again if its place is still in use.
    if (icon->Info() && icon->Info()->DataId() == dataId) icon->SetActive(false);
  }
}

void HudMenus::OnPartnerClick() {
  if (!RefuseIfOff(StaticDataConst::PartnerOff)) PartnerManager::Instance().ShowUnlockTips();
}

void HudMenus::OnCandyClick() {
  if (RefuseIfOff(StaticDataConst::CandyOff)) return;
  CandyManager::Instance().Open();
  // Reached only by a click that was not refused. The last argument notes that the candy panel was
  // opened by hand.
  GameManager::TraceLog(BIEvent::kOpencandyclick, "", "", "", 0, "", 0, "手动点击打开糖果机面板");
}

void HudMenus::OnDiscountClick() {
  if (!RefuseIfOff(StaticDataConst::DiscountOff)) DiscountProManager::Instance().OpenByMainUI();
}

}  // namespace Tessel
