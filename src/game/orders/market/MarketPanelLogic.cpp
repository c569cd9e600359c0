/*
 * Runs the market panel: it picks the tab, builds its cards, leads the tutorial hand to them and
 * closes on a tap or hold beside the panel. A request to refresh only sets _needRefresh, and the
 * next frame update builds the cards. The current tab, the entry to jump to and the slide flags
 * live in UIDataModule, where the tab buttons read and write the same tab index. A finished drag
 * opens the placing panel, starts editing the new building on the map and closes this panel.
 */
#include "game/orders/market/MarketPanelLogic.h"

#include "engine/device/Screen.h"
#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundInfo.h"
#include "game/framework/startup/ModuleConst.h"
#include "game/framework/util/ComUtils.h"
#include "game/hud/UIDataModule.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/orders/market/MarketInfo.h"
#include "game/orders/market/MarketModule.h"
#include "game/orders/market/MarketTutorial.h"
#include "game/staticdata/StaticDataFactory.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/staticdata/rows/Market.h"
#include "game/ui/UICollection.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

const PanelRegistration<MarketPanelLogic> kRegistration(UIPanel::Market);

constexpr float kHiddenX = -830;
constexpr float kSlideSeconds = 0.5f;
// Pixels and milliseconds that tell a press beside the panel from a drag, and a tap from a hold.
constexpr float kDragDistance = 10;
constexpr int kLongestTap = 199;
// A release after 200 to 499 ms is neither a tap nor a hold and leaves the panel open.
constexpr int kShortestHold = 500;

UIDataModule& Ui() {
  return GameManager::GetUIDataModule();
}

// The row that a hint wants shown.
Ref<Market> JumpRow() {
  return Ui().JumpMarketID != 0 ? StaticDataFactory::findMarket(Ui().JumpMarketID) : nullptr;
}

// Falls back to the first tab when the remembered one is empty.
std::vector<Ref<MarketInfo>> EntriesOfCurrentTab() {
  const MarketModule& market = GameManager::GetMarketModule();
  if (market.GetMarketListByTag(Ui().LastMarketIndex).empty()) Ui().LastMarketIndex = MarketViewType::Product;
  return market.GetMarketListByTag(Ui().LastMarketIndex);
}

void RegisterTutorialPos(const SmallStep& at, Vec3 worldPos) {
  const auto pos = NewHandManager::WorldPos2NewHandPos(worldPos);
  NewHandManager::RegisterPos(at, pos.x, pos.y);
}

}  // namespace

void MarketPanelLogic::OnInit() {
  Bind(_backBtn, "BackBtn");
  Bind(_scrollrect, "ItemRect");
  BindButton("BackBtn", {this, &MarketPanelLogic::OnCloseClick});
  BindButton("CloseBtn", {this, &MarketPanelLogic::OnCloseClick});
  _scrollrect->onValueChanged.Add({this, &MarketPanelLogic::OnScroll});

  _cards.Init(UIItem::MarketItem, GetUIGameObject("ItemRect/ItemGrid"));
  _tabs.Init(UIItem::MarketTopMenuItem, GetUIGameObject("TopMenu"));
  InitMenu();
  RegisterTutorialTargets();
}

// One tab for each view type, in the order of the types.
void MarketPanelLogic::InitMenu() {
  ToggleGroup* group = _tabs.Parent().FindComponent<ToggleGroup>();
  _tabs.Show(MarketViewType::kLast,
             [group](MarketTopMenuItemLogic& tab, int index) { tab.RefreshUI(index + 1, group); });
}

void MarketPanelLogic::RegisterTutorialTargets() {
  for (const SmallStep& at : {MarketLesson::kDragHome, MarketLesson::kDragAnimal}) {
    const auto pointAtFirstCard = [this, at] {
      // The step may be shown before the next frame update, so pending cards are built now;
      // otherwise the hand would point at an old card or at none.
      if (_needRefresh) RefreshByTag();
      if (const Handle<MarketItemLogic> card = _cards.At(0)) RegisterTutorialPos(at, card->DragPos());
    };
    NewHandManager::RegisterOnShowFunc(at, {this, pointAtFirstCard});
  }
  const auto pointAtAnimalTab = [this] {
    // Tabs are counted from 0 and view types from 1, so Animal, type 2, is the tab at 1.
    Node& tab = _tabs.At(MarketViewType::Animal - 1)->GetNode();
    RegisterTutorialPos(MarketLesson::kOpenAnimalTab, tab.Position());
    NewHandManager::SetTargetUIObj(&tab, NewHandPassEventType::Down2Click);
  };
  NewHandManager::RegisterOnShowFunc(MarketLesson::kOpenAnimalTab, {this, pointAtAnimalTab});
}

// RefreshUI settles which tab is current before RefreshMenu lights it. The cards themselves follow
// in the first frame update, or earlier if the tutorial asks for them.
void MarketPanelLogic::OnShow() {
  _first = true;
  ResetState();
  RefreshUI();
  RefreshMenu();
  RefreshNewHand(/*force=*/false);
  RefreshWhileShown({GameEvents::EVENT_MARKET_DRAG_END}, {this, &MarketPanelLogic::MarketDragEnd});
  RefreshWhileShown({GameEvents::EVENT_MARKET_REFRESHUI}, {this, &MarketPanelLogic::MarketRefreshUI});
  RefreshWhileShown({GameEvents::EVENT_CLOSE_TIP_UI}, {this, &MarketPanelLogic::CloseTipsUI});

  GameManager::PlaySoundByEnum(SoundID::Open_panel);
  _backBtn->SetActive(false);
  Ui().AddMainUIState(MainUIState::HideFunAndBlur, UIPanel::Market, /*showAnim=*/false, /*clickCloseUI=*/true);
  Layout::RebuildNow(*_rootObj);

  const bool isGuided = NewHandManager::CheckCurStep(MarketLesson::kDragHome) ||
                        NewHandManager::CheckCurStep(MarketLesson::kOpenAnimalTab);
  // Scrolling is off during these steps, so that the target stays where the hand points.
  _scrollrect->SetEnabled(!isGuided);
  // Comes last, after the layout is rebuilt, so that positions read for the hand are up to date.
  if (isGuided) NewHandManager::TargetUIReadyNotify();
}

void MarketPanelLogic::OnHide() {
  ResetState();
  Ui().RemoveMainUIState(UIPanel::Market);
}

void MarketPanelLogic::OnFrameUpdate(int64_t /*time*/, int /*delta*/) {
  CheckRefreshUI();
}

void MarketPanelLogic::CheckRefreshUI() {
  if (_needRefresh) RefreshByTag();
}

// Also clears the slide flags, because a panel hidden in mid-slide could leave one set, and
// CheckPress ignores all presses while either is.
void MarketPanelLogic::ResetState() {
  _isPressing = false;
  _outsidePress.reset();
  Ui().IsMarketInAnim = false;
  Ui().IsMarketOutAnim = false;
}

void MarketPanelLogic::RefreshUI() {
  if (const Ref<Market> row = JumpRow()) Ui().LastMarketIndex = row->getViewType();
  // Comes after the jump, so the tutorial's tab wins over that of a hint.
  if (NewHandManager::CheckCurStep(MarketLesson::kDragHome)) Ui().LastMarketIndex = MarketViewType::Product;
  _needRefresh = true;
}

void MarketPanelLogic::RefreshMenu() {
  // Called for its side effect: it moves the remembered tab off an empty one before the tabs
  // compare themselves with it.
  EntriesOfCurrentTab();
  for (const Handle<MarketTopMenuItemLogic>& tab : _tabs.Shown()) tab->RefreshUI();
}

void MarketPanelLogic::RefreshNewHand(bool force) {
  for (const Handle<MarketTopMenuItemLogic>& tab : _tabs.Shown()) tab->RefreshNewHand(force);
}

void MarketPanelLogic::RefreshByTag() {
  _needRefresh = false;
  // Whatever was on the old cards counts as seen. This has to happen before Show gives the cards
  // new entries, and is skipped for the first build, when the cards have not been looked at since
  // the panel opened.
  if (!std::exchange(_first, false)) {
    for (const Handle<MarketItemLogic>& card : _cards.Shown()) card->ResetRed();
  }

  const std::vector<Ref<MarketInfo>> entries = EntriesOfCurrentTab();
  // The jump is used up here, so that later rebuilds do not scroll back to the same card. The id 0
  // stands for no jump.
  const int jumpId = JumpRow() ? std::exchange(Ui().JumpMarketID, 0) : 0;
  float scroll = 0;
  _cards.Show(Count(entries), [&](MarketItemLogic& card, int index) {
    card.RefreshUI(index, entries[index], _scrollrect);
    card.RefreshRed();
    if (entries[index]->ID() != jumpId) return;

    card.ShowArrow();
    scroll = ScrollToCentre(index, Count(entries));
  });

  // The scroll position is a share of the content's width, so the new cards have to be laid out
  // before it is set.
  Layout::RebuildNow(_cards.Parent());
  // Without this, the speed of an earlier swipe would carry the row away from the position set
  // next.
  _scrollrect->StopMovement();
  _scrollrect->SetHorizontalNormalizedPosition(scroll);
  RefreshMenuRed();
}

void MarketPanelLogic::RefreshMenuRed() {
  for (const Handle<MarketTopMenuItemLogic>& tab : _tabs.Shown()) tab->RefreshRed();
}

// Gives the scroll position, from 0 to 1, that puts a card in the middle of the view. With spacing
// 11, no padding and a view of 1000, the pitch is 270; card 4 of 10 has its centre at 1209.5, the
// row can travel 1689, and the result is 709.5 / 1689, about 0.42. Cards near the ends are
// clamped. If the whole row fits, travel is not above 0 and the row stays at its start, which also
// avoids a division by zero.
float MarketPanelLogic::ScrollToCentre(int card, int cardCnt) const {
  const Handle<HorizontalLayoutGroup> row = _cards.Parent().GetComponent<HorizontalLayoutGroup>();
  const float left = row->GetPadding().left;
  const float view = _scrollrect->GetRectTransform().Width();
  const float pitch = row->Spacing() + MarketItemLogic::kWidth;
  const float centre = pitch * static_cast<float>(card) + left + MarketItemLogic::kWidth / 2;
  const float travel = pitch * static_cast<float>(cardCnt) - row->Spacing() + left + row->GetPadding().right - view;
  return travel > 0 ? Clamp01((centre - view / 2) / travel) : 0;
}

void MarketPanelLogic::MarketRefreshUI() {
  // While a guide is running, the tabs are locked, so the player can't leave the one that it has
  // just opened.
  RefreshNewHand(NewHandManager::IsGuilding());
  RefreshUI();
}

void MarketPanelLogic::MarketDragEnd() {
  UIManager().OpenUI(UIPanel::BuildPlace, /*anim=*/false);
  // Needs the dragged building's data to be set by then, as the new object's id is read from it.
  GameWorld::GetIns().EditObjectsNew(MSpriteType::Building, Ui().CurDragBuildData()->getId(), 0, 0);
  GameWorld::GetIns().UpdateEdittingPos();
  CloseSelf(/*anim=*/false);
}

void MarketPanelLogic::CloseTipsUI() {
  for (const Handle<MarketItemLogic>& card : _cards.Shown()) card->CloseTip();
}

void MarketPanelLogic::OnScroll(Vec2 /*position*/) {
  for (const Handle<MarketItemLogic>& card : _cards.Shown()) card->ScrollRefreshRed();
}

void MarketPanelLogic::OnCloseClick() {
  // The close buttons do nothing during this step, which needs the panel to stay open.
  if (NewHandManager::CurStep() != NewHandID::MARKET) CloseSelf(/*anim=*/false);
}

void MarketPanelLogic::ShowMyInAnim() {
  Ui().IsMarketInAnim = true;
  _rootTransform->SetAnchoredPosition({kHiddenX, _rootTransform->AnchoredPosition().y});
  Tweens::AnchoredMoveX(*_rootObj, 0, kSlideSeconds).OnComplete([] { Ui().IsMarketInAnim = false; });
}

void MarketPanelLogic::ShowMyCloseAnim() {
  Ui().IsMarketOutAnim = true;
  // The panel closes itself only when the slide has ended, and without a further animation. The
  // flag is cleared first, so that it doesn't outlast the panel.
  const auto close = [this] {
    Ui().IsMarketOutAnim = false;
    CloseSelf(/*anim=*/false);
  };
  Tweens::AnchoredMoveX(*_rootObj, kHiddenX, kSlideSeconds).OnComplete({this, close});
}

// Compares the press with that of the last frame, so it has to run in each one. A press beside the
// panel that is let go after 150 ms closes it, and so does one held still for 500 ms, without
// waiting for the release. One that moves 12 pixels becomes a drag and does neither.
void MarketPanelLogic::CheckPress() {
  if (Ui().IsMarketInAnim || Ui().IsMarketOutAnim) return;

  const bool wasPressing = std::exchange(_isPressing, ComUtils::CurMouseDown());
  const int64_t now = ComUtils::GetTimeStamp(/*inSeconds=*/false);
  const Vec2 pos = ComUtils::CurPressPos();
  if (_isPressing && !wasPressing) {
    // Turns screen pixels into the units of the panel's width: on a screen of 1920 pixels and a UI
    // width of 1280, pixel 960 becomes 640.
    const float x = pos.x / static_cast<float>(Screen::Width()) * ModuleConst::RealScreenWidth;
    if (x > _rootTransform->Width()) _outsidePress = OutsidePress{now, pos};
    return;
  }
  // A press that began on the panel is not recorded, so sliding off it and letting go does not
  // close it.
  if (!_outsidePress) return;

  // Once a press is a drag it stays one, even if the finger returns to where it started.
  if (_isPressing && glm::distance(pos, _outsidePress->startPos) > kDragDistance) _outsidePress->isDraging = true;
  const int64_t held = now - _outsidePress->startStamp;
  if (!_outsidePress->isDraging && (_isPressing ? held >= kShortestHold : held <= kLongestTap)) ShowMyCloseAnim();
  if (!_isPressing) _outsidePress.reset();
}

}  // namespace Tessel
