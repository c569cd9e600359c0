/*
 * Shows one condition of a repair as an icon with a count, and offers ways to meet it. RefreshUI
 * must come first, since it stores the mission action that the tips, the search and the purchase
 * all read. An unmet condition gets either a button that buys what is missing for diamonds or one
 * that looks for a source, depending on CanBuy. Holding the icon down shows a tip until it is
 * released.
 */
#include "game/mapitems/repair/CondationItemLogic.h"

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "game/framework/core/GameModule.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/items/ItemHelper.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/inventory/items/SuperItem.h"
#include "game/missions/MissionActionBase.h"
#include "game/staticdata/Localization.h"
#include "game/ui/BaseUIItem.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/ui/UIIds.h"
#include "game/ui/widgets/LongPressButton.h"

namespace Tessel {
namespace {

const ItemRegistration<CondationItemLogic> kRegistration(UIItem::CondationItem);

constexpr char kLackingColor[] = "7E3B26";
constexpr char kMetColor[] = "7BA900";
constexpr float kTickSeconds = 1.1f;
constexpr float kTickDelay = 0.25f;
constexpr int kUntilReleased = -1;
// The hint type of a condition that has a tip but no source to point at.
constexpr int kTipOnlyHint = 3;

// Gold shows just the amount needed. Anything else shows what is there against what is needed,
// such as 3/5 with the 3 coloured while it falls short, or a plain 5/5.
std::string CountText(MissionActionBase& action) {
  if (action.DataID() == kGoldId) return ToText(action.Cnt());
  return Format(action.CurCnt() < action.Cnt() ? "<color=#D35E35>{0}</color>/{1}" : "{0}/{1}", action.CurCnt(),
                action.Cnt());
}

}  // namespace

void CondationItemLogic::OfferMaterials(const std::vector<Ref<SuperItem>>& materials, int price, const Action& buy) {
  const Action accept([price, buy] {
    // The diamonds are counted when the player accepts, not when the box opens. If they fall
    // short, the diamond purchase is shown and buy does not run. The price and buy are captured by
    // value, because the box may be answered after this method has returned.
    if (GameManager::GetItemCnt(kDiamondId) < price) return GameManager::ShowBuyDiamond(/*isClick=*/false);
    buy();
  });
  GameManager::ShowDiamondBuyItem(materials, price, {UIPanel::MessageBox, UIPanel::RepaireBuilding}, accept, {});
}

void CondationItemLogic::OnInit() {
  Bind(_iconImg, "IconImg");
  Bind(_iconBtn, "IconBackImg");
  Bind(_speedBtn, "SpeedBtn");
  Bind(_speedLbl, "SpeedLbl");
  Bind(_okImg, "OkImg");
  Bind(_cntLbl, "CntLbl");
  Bind(_glassBtn, "GlassImg");
  Bind(_searchBtn, "SearchBtn");
  // The resting height of the tick, read once so that each run of its animation in RefreshUI
  // starts from the same place.
  _initY = _okImg->GetRectTransform().AnchoredPosition().y;

  BindButton("SpeedBtn", {this, &CondationItemLogic::OnSpeedClick});
  BindButton("GlassImg", {this, &CondationItemLogic::OnGlassClick});
  BindButton("SearchBtn", {this, &CondationItemLogic::TryFind});
  const auto iconButton = GetUIComponet<LongPressButton>("IconBackImg");
  iconButton->onDown.Add({this, &CondationItemLogic::OnDown});
  iconButton->onUp.Add({this, &CondationItemLogic::OnUp});
}

// Returns whether the condition is met, so the caller need not work it out again.
bool CondationItemLogic::RefreshUI(const Ref<MissionActionBase>& action) {
  _missionAction = action;
  const bool isMet = action->CurCnt() >= action->Cnt();
  _okImg->GetNode().SetActive(isMet);
  _glassBtn->SetActive(!isMet);
  // At most one of these two buttons shows: buying if the action allows it, searching if not, and
  // neither once the condition is met.
  _speedBtn->SetActive(!isMet && action->CanBuy());
  _searchBtn->SetActive(!isMet && !action->CanBuy());

  _speedLbl->SetText(ToText(action->CanBuyLackNeedDiamond()));
  GameManager::SetUISprite(action->Icon(), _iconImg.Get());
  UIEx::SetColor(*_cntLbl, isMet ? kMetColor : kLackingColor);
  _cntLbl->SetText(CountText(*action));
  UIEx::ShowDuiGouAnim(*_okImg, _initY, kTickSeconds, kTickDelay);
  // The price has just been written, and its width may have changed.
  Layout::RebuildNow(*_speedBtn);
  return isMet;
}

// With onlyLock set, it shows a tip only for a locked condition and returns whether it did. With
// onlyLock false it shows the tip in either case but returns false. So with a HintID of 0,
// onlyLock gives no tip and false, and with a HintID of 12 it gives a tip with the lock text and
// true.
bool CondationItemLogic::TryHint(bool onlyLock, int showTime) {
  const bool isLocked = HintID() > 0;
  if (onlyLock && !isLocked) return false;

  GameManager::ShowCommonTip(_missionAction->Name(), _missionAction->Desc(), _iconBtn->Position(), showTime, isLocked,
                             isLocked ? Localization::Get(HintID()) : "");
  return onlyLock;
}

void CondationItemLogic::OnDown() {
  GameManager::GetUIDataModule().OpenCommonTipsObj = _iconBtn;
  // Stays until OnUp hides it.
  TryHint(/*onlyLock=*/false, kUntilReleased);
}

void CondationItemLogic::OnUp() {
  GameManager::HideCommonHint();
}

void CondationItemLogic::OnGlassClick() {
  TryFind();
}

void CondationItemLogic::TryFind() {
  if (_missionAction->IsComplete() || static_cast<int>(_missionAction->HintType()) == kTipOnlyHint) return;

  _missionAction->Hint(_iconBtn->Position(), /*tipsShow=*/true);
  // Asked only after Hint has run, because the answer depends on that search. The repair panel
  // closes when something was found, so that it does not cover it.
  if (FindModule<GetWayMoudule>(GameModule::GetWay)->HasFind())
    UICollection::GetIns().CloseUI(UIPanel::RepaireBuilding, /*anim=*/true);
}

// The action is captured by value, so the purchase stays with the condition it was opened for even
// if this item is refreshed with another one meanwhile.
void CondationItemLogic::OnSpeedClick() {
  const Ref<MissionActionBase> action = _missionAction;
  const int price = action->CanBuyLackNeedDiamond();
  const Action buy([action, price] {
    // Counted again on acceptance. If 10 are needed and 10 are there by then, missing is 0 and no
    // diamonds are spent.
    const int missing = action->Cnt() - action->CurCnt();
    if (missing < 1) return;

    ItemHelper::ItemChangeSpeed(kDiamondId, price, action->DataID(), missing, "speedBuild;" + ToText(action->DataID()),
                                /*fly=*/false, ItemFlyType::Normal);
  });
  OfferMaterials({action->Material()}, price, buy);
}

// Above 0 the condition is locked, and the value is the id of the text that explains it.
int CondationItemLogic::HintID() const {
  return _missionAction->UnlockHintID();
}

// The position returned is that of the search button; the tips use _iconBtn instead.
Vec3 CondationItemLogic::IconPos() const {
  return _searchBtn->Position();
}

// Lasts only until the next RefreshUI, which decides anew whether the button shows.
void CondationItemLogic::HideBuyBtn() {
  _speedBtn->SetActive(false);
}

}  // namespace Tessel
