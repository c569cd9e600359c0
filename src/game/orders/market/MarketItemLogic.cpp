/*
 * Fills one card of the market's row from its MarketInfo and lets the player drag the building off
 * it. OnInit finds the parts once; RefreshUI then hides the optional ones and shows either the
 * offer or the obstacle, so the same card can be filled again with another entry. The red mark is
 * not part of RefreshUI: the panel asks for it separately, and it is cleared through the entry
 * itself, whose SetIsNew broadcasts the change. RefreshUI has to run before the other public
 * methods that read the entry.
 */
#include "game/orders/market/MarketItemLogic.h"

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/orders/market/MarketDragIconLogic.h"
#include "game/orders/market/MarketInfo.h"
#include "game/orders/market/MarketTutorial.h"
#include "game/staticdata/Localization.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

const ItemRegistration<MarketItemLogic> kRegistration(UIItem::MarketItem);

constexpr int kLimitReachedText = 1018;
constexpr int kStoredText = 1019;
constexpr int kUnlockLevelText = 1195;
constexpr int kLimitRiseText = 1196;
constexpr int kNeedsHomeText = 1234;

constexpr Color kNameColor = Color::FromBytes(126, 59, 38);
constexpr Color kLockedNameColor = Color::FromBytes(167, 82, 31);
constexpr int kCardsSeenAtOnce = 5;

// Nearer than these to the screen's edges, the description leans away from them.
constexpr float kLeftRoom = 160;
constexpr float kRightRoom = 240;
const Vec2 kTipCentred(-310, 180);
const Vec2 kTipAtLeftEdge(-150, 180);
const Vec2 kTipAtRightEdge(-470, 180);
constexpr float kTipFadeSeconds = 0.2f;

void Show(const Handle<Text>& label, const std::string& text) {
  label->GetNode().SetActive(true);
  label->SetText(text);
}

void OnRealStartDrag() {
  if (MarketTutorial::TeachesDragging()) NewHandManager::HideHandAnim();
}

// A drag that was handed over completes the tutorial step; one that was dropped brings back the
// hand that OnRealStartDrag hid.
void OnEndDrag(bool isHandedOver) {
  if (!MarketTutorial::TeachesDragging()) return;
  isHandedOver ? NewHandManager::CurGuideComplete(false) : NewHandManager::ShowHandAnim();
}

}  // namespace

void MarketItemLogic::OnInit() {
  Bind(_nameTxt, "NameTxt");
  Bind(_cntTxt, "CntTxt");
  Bind(_maxTxt, "MaxTxt");
  Bind(_lockPart, "LockPart");
  Bind(_lockMask, "LockMask");
  Bind(_lockTxt, "LockPart/LockTxt");
  Bind(_needAnimalTxt, "LockPart/NeedAnimalTxt");
  Bind(_buyPart, "BuyPart");
  Bind(_buyIcon, "BuyIcon");
  Bind(_buyTxt, "BuyTxt");
  Bind(_otherPart, "OtherPart");
  Bind(_otherTxt, "OtherTxt");
  Bind(_descPart, "DescPart");
  Bind(_normalTipsBg, "NormalTipsBg");
  Bind(_leftTipsBg, "LeftTipsBg");
  Bind(_descTxt, "DescTxt");
  Bind(_icon, "Icon");
  Bind(_arrow, "Arrow");
  Bind(_redImg, "RedImg");
  Bind(_queBtn, "QueBtn");
  BindButton("QueBtn", {this, &MarketItemLogic::OnQueClick});

  _iconDragLogic = GetUIGameObject("DragPart")->GetOrAddComponent<MarketDragIconLogic>();
  _iconDragLogic->Init(&_icon->GetNode(), _arrow);
  // These are free functions that read only global tutorial state, so they are set once and
  // needn't change with the entry.
  _iconDragLogic->realStartDragCallback = &OnRealStartDrag;
  _iconDragLogic->endDragCallback = &OnEndDrag;
}

void MarketItemLogic::RefreshUI(int index, const Ref<MarketInfo>& info, const Handle<ScrollRect>& list) {
  _index = index;
  _marketInfo = info;
  _scrollRect = list;
  // The drag component keeps its own view of the entry, so it has to be told at each refresh or
  // the card would show one building and drag another.
  _iconDragLogic->Show(index, info, list);

  const bool canBuy = info->CanBuy();
  _nameTxt->SetText(info->Name());
  _nameTxt->SetColor(canBuy ? kNameColor : kLockedNameColor);
  GameManager::SetUISprite(info->Icon(), _icon.Get());
  _icon->SetColor(Color::White().WithAlpha(canBuy ? 1 : 0.5f));

  // Has to come before the choice below: ShowOffer and ShowObstacle only turn parts on, and what
  // the last entry showed would stay visible beside the new one.
  HideParts();
  canBuy ? ShowOffer() : ShowObstacle();
  Layout::RebuildNow(GetNode());
}

void MarketItemLogic::HideParts() const {
  for (const Handle<Node>& part : {_lockPart, _lockMask, _buyPart, _otherPart}) part->SetActive(false);
  for (const Handle<Text>& label : {_cntTxt, _maxTxt, _lockTxt, _needAnimalTxt}) UIEx::SetActiveEx(label, false);
  CloseTip();
}

void MarketItemLogic::ShowOffer() const {
  // A stored copy takes the place of the price, so neither the price nor the count is shown while
  // one is left.
  if (const int stored = _marketInfo->StoredCnt(); stored > 0) return ShowOther(Localization::Get(kStoredText, stored));

  _buyPart->SetActive(true);
  _buyTxt->SetText(ToText(_marketInfo->Price()));
  GameManager::SetMoneyIcon(_marketInfo->MoneyType(), _buyIcon.Get(), /*nativeSize=*/false);

  const int source = MapBuildingEx::GetSourceBuildingIDByBuildingID(_marketInfo->BuildingID());
  // The test leaves out unlimited entries, whose limit of -1 would otherwise be printed, as in
  // "3/-1".
  if (_marketInfo->MaxCnt() >= 0) ShowAnimalCount(GameManager::GetBuildingCntBySourceID(source));
}

// Picks one of three reasons. A missing home wins over the limit. With a limit of 3 and nothing
// more to come, the card says that the limit is reached; if the next tier allows 5, it names that
// tier's level and the 2 copies it adds. Below the first tier MaxCnt is 0, so only the level is
// shown.
void MarketItemLogic::ShowObstacle() const {
  const MarketInfo& info = *_marketInfo;
  const bool isAtLimit = !info.NeedsHome() && info.MaxCnt() > 0;
  if (isAtLimit && info.NextUnlockCnt() < 1) {
    ShowOther(Localization::Get(kLimitReachedText));
    // The limit is passed as the owned count too, so an animal reads "3/3" here even if more
    // copies are on the map.
    return ShowAnimalCount(info.MaxCnt());
  }

  _lockPart->SetActive(true);
  _lockMask->SetActive(true);
  if (info.NeedsHome()) {
    const std::string home = MapBuildingEx::GetBuildingName(MapBuildingEx::GetBuildingIdByAnimal(info.ID()));
    return Show(_needAnimalTxt, Localization::Get(kNeedsHomeText) + " " + home);
  }

  Show(_lockTxt, Localization::Get(kUnlockLevelText, info.NextUnlockLv()));
  if (isAtLimit) Show(_maxTxt, Localization::Get(kLimitRiseText, info.NextUnlockCnt()));
}

void MarketItemLogic::ShowAnimalCount(int owned) const {
  if (_marketInfo->ViewType() == MarketViewType::Animal) Show(_cntTxt, Format("{0}/{1}", owned, _marketInfo->MaxCnt()));
}

void MarketItemLogic::ShowOther(const std::string& text) const {
  _otherPart->SetActive(true);
  _otherTxt->SetText(text);
}

void MarketItemLogic::ShowArrow() const {
  _arrow->SetActive(true);
}

void MarketItemLogic::CloseTip() const {
  _descPart->GetNode().SetActive(false);
}

Vec3 MarketItemLogic::DragPos() const {
  return _iconDragLogic->GetNode().Position();
}

void MarketItemLogic::RefreshRed() const {
  _redImg->SetActive(_marketInfo->IsNew());
}

void MarketItemLogic::ResetRed() const {
  // Entries further along the row may never have been on screen, so they keep their mark.
  if (_index < kCardsSeenAtOnce && _marketInfo->IsNew()) _marketInfo->SetIsNew(false);
}

void MarketItemLogic::ScrollRefreshRed() const {
  if (!_marketInfo->IsNew()) return;

  const float y = _scrollRect->GetNode().ToLocal(GetNode().Position()).y;
  const float half = GetRectTransform().Height() / 2;
  if (y > -half && y < half + _scrollRect->GetRectTransform().Height()) _marketInfo->SetIsNew(false);
}

void MarketItemLogic::OnQueClick() {
  const std::string desc = _marketInfo->Desc();
  if (desc.empty()) return;

  // Taken as measured from the middle of the screen, so x + half is the distance to the left edge
  // and half - x the one to the right. On a width of 1280, a button at -500 has 140 on its left,
  // less than 160, and its text leans right; one at 420 has 220 on its right, less than 240, and
  // leans left.
  const float x = UICollection::GetIns().MapRoot()->ToLocal(_queBtn->Position()).x;
  const float half = ModuleConst::RealScreenWidth / 2;
  const bool isAtLeft = x + half < kLeftRoom;
  // The left edge wins on a screen so narrow that both would apply, so exactly one background is
  // shown.
  const bool isAtRight = !isAtLeft && half - x < kRightRoom;
  _normalTipsBg->SetActive(!isAtLeft && !isAtRight);
  _leftTipsBg->SetActive(isAtLeft || isAtRight);
  // One background serves both edges; a scale of -1 mirrors it for the right one.
  _leftTipsBg->SetLocalScale({isAtRight ? -1 : 1, 1, 1});
  _descPart->SetAnchoredPosition(isAtLeft ? kTipAtLeftEdge : isAtRight ? kTipAtRightEdge : kTipCentred);
  _descTxt->SetText(desc);
  _descPart->GetNode().SetActive(true);

  const Handle<CanvasGroup> group = _descPart->GetNode().GetComponent<CanvasGroup>();
  // Starts from invisible each time, as an earlier fade has left the group at full alpha.
  group->SetAlpha(0);
  UiTweens::Fade(*group, 1, kTipFadeSeconds);
}

}  // namespace Tessel
