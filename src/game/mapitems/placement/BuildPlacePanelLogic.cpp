/*
 * Shows the bar that goes with an object being placed or moved, and keeps it in step with that
 * object. OnInit binds the widgets and buttons, OnShow marks the edit state and subscribes to the
 * events, and OnHide takes that state back and cancels an unfinished edit. RefreshUI resets the
 * bar and then fills it by CurBuildPlaceSource: price or stored count for the market, a check for
 * a gift, sell, store and rotate for a move. The market and gift branches can close the panel, so
 * callers must not assume that it is still open afterwards.
 */
#include "game/mapitems/placement/BuildPlacePanelLogic.h"

#include "engine/scene/Node.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/GameModule.h"
#include "game/framework/core/ShareableData.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/MainUIStatePara.h"
#include "game/hud/UIDataModule.h"
#include "game/inventory/giftbag/GiftBagModule.h"
#include "game/inventory/giftbag/GiftItemInfo.h"
#include "game/inventory/items/ItemTypes.h"
#include "game/mapitems/buildings/MapItemBuilding.h"
#include "game/mapitems/placement/BuildPlaceSource.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/orders/market/MarketInfo.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/ui/BaseUIPanel.h"
#include "game/ui/UIEx.h"
#include "game/ui/UIIds.h"
#include "game/world/GameWorld.h"
#include "game/world/map/MapMoudle.h"

namespace Tessel {
namespace {

const PanelRegistration<BuildPlacePanelLogic> kRegistration(UIPanel::BuildPlace);

// In milliseconds, counted down by OnFrameUpdate.
constexpr int kLessonDelay = 200;
constexpr float kLowMenu = 172;
constexpr float kHighMenu = 240;
constexpr int kBuyText = 1014;
constexpr int kStoredText = 1019;
constexpr int kFreeText = 1207;
constexpr char kHalfOnSprite[] = "UI/common/common_button13";
constexpr char kHalfOffSprite[] = "UI/common/common_button14";
constexpr int kStoryUIShown = 1;

}  // namespace

// Menu2 to Menu5 are looked up twice, once as widgets to show, hide or grey, and once as buttons.
void BuildPlacePanelLogic::OnInit() {
  Bind(_menuGrid, "MenuGrid");
  Bind(_sellMenu, "Menu2");
  Bind(_storeMenu, "Menu3");
  Bind(_rotateMenu, "Menu4");
  Bind(_okImg, "Menu5");
  Bind(_buyGrid, "BuyGrid");
  Bind(_priceGrid, "PriceGrid");
  Bind(_buyTxt, "BuyTxt");
  Bind(_priceIcon, "PriceIcon");
  Bind(_priceTxt, "PriceTxt");
  Bind(_cntTxt, "CntTxt");
  Bind(_titleImg, "TitleImg");
  Bind(_halfImg, "HalfImg");

  BindButton("Menu1", {this, &BuildPlacePanelLogic::OnCancelClick});
  BindButton("Menu2", {this, &BuildPlacePanelLogic::OnSellClick});
  BindButton("Menu3", {this, &BuildPlacePanelLogic::OnRecyleClick});
  BindButton("Menu4", {this, &BuildPlacePanelLogic::OnRotateClick});
  BindButton("Menu5", {this, &BuildPlacePanelLogic::OnOkClick});
  BindButton("HalfBtn", {this, &BuildPlacePanelLogic::OnHalfClick})->GetNode().SetActive(false);
  // Has to follow the binds: the callbacks it registers read the position of _okImg when a lesson
  // step is shown.
  RegisterLessons();
}

void BuildPlacePanelLogic::OnShow() {
  UIDataModule& uiData = GameManager::GetUIDataModule();
  uiData.SetIsEditState(true);
  RefreshHalfImg();

  RefreshWhileShown({GameEvents::EVENT_REFRESH_CURRENT_MOVE_BUILDING},
                    {this, &BuildPlacePanelLogic::RefreshCurBuilding});
  RefreshWhileShown({GameEvents::EVENT_BUILD_MOVE_STATE}, {this, &BuildPlacePanelLogic::RefreshState});
  RefreshWhileShown({GameEvents::EVENT_CLICK_MAIN_UI_FUN}, {this, &BuildPlacePanelLogic::ClickMainUIFun});
  ListenWhileShown(GameEvents::EVENT_OPERA_UI_VISIBLE, {this, &BuildPlacePanelLogic::ShowHideUI});
  // Both fields are set anew at each showing: the tutorial is notified again, and the lesson may
  // fetch the object into sight once more.
  _showDelay = kLessonDelay;
  _isFetchedIntoSight = false;
  uiData.AddMainUIState(MainUIState::HideFun, UIPanel::BuildPlace, /*showAnim=*/false, /*clickCloseUI=*/false);

  // Last, since it may close the panel.
  RefreshUI(/*onShow=*/true);
}

void BuildPlacePanelLogic::RefreshCurBuilding() {
  RefreshUI(/*onShow=*/false);
}

void BuildPlacePanelLogic::RefreshState() {
  // A move updates the tutorial's text and hand only in a placing step. RefreshNewHand would
  // accept the drag step too, but that is reached only through RefreshUI.
  RefreshBuildState(!IsPlacingLesson());
}

// A HUD function pressed while placing cancels the placing.
void BuildPlacePanelLogic::ClickMainUIFun() {
  OnCancelClick();
}

// So does the story's UI being hidden.
void BuildPlacePanelLogic::ShowHideUI(int /*dataId*/, int64_t tag, IShareableData* /*data*/) {
  if (tag != kStoryUIShown) OnCancelClick();
}

void BuildPlacePanelLogic::OnHide() {
  // A sprite that is still being edited means that no button has finished the placing. This must
  // come before CurDragBuildingInfo is cleared below, because CancelEdit uses it to tell the
  // building that its move is off.
  if (MapMoudle::Get().EdittingSprite()) CancelEdit();

  UIDataModule& uiData = GameManager::GetUIDataModule();
  uiData.RemoveMainUIState(UIPanel::BuildPlace);
  uiData.SetIsEditState(false);
  uiData.CurDragBuildingInfo = nullptr;
}

void BuildPlacePanelLogic::OnFrameUpdate(int64_t /*time*/, int delta) {
  BringOutFromUnderTheWords();
  // The delay runs out once per showing. With frames of 16 ms, 200 falls to 8 after twelve frames
  // and to -8 on the thirteenth, which sends the notice; later frames return here.
  if (_showDelay < 1) return;

  _showDelay -= delta;
  if (_showDelay < 1 && IsPlacingLesson()) NewHandManager::TargetUIReadyNotify();
}

// Hides the optional parts and lowers the menu first, so each branch only has to turn on what it
// needs. Without that, a price would stay on show after a change to a stored count.
void BuildPlacePanelLogic::RefreshUI(bool onShow) {
  _titleImg->SetActive(false);
  _buyGrid->SetActive(false);
  _cntTxt->GetNode().SetActive(false);
  _menuGrid->SetHeight(kLowMenu);
  // On the first showing onShow is true, which leaves the tutorial's text and hand alone; later
  // refreshes update them.
  RefreshBuildState(onShow);

  switch (GameManager::GetUIDataModule().CurBuildPlaceSource) {
    case BuildPlaceSource::MarketDrag: return RefreshForMarket();
    case BuildPlaceSource::GiftBag: return RefreshForGift();
    // Covers a pressed building and a dragged bomb.
    default: return RefreshForMove();
  }
}

void BuildPlacePanelLogic::RefreshForMove() {
  const Ref<MapItemBuilding> building = GameManager::GetUIDataModule().CurDragBuildingInfo;
  // With no building picked up there is nothing to sell, store or turn, so only the buttons that
  // are not switched here remain.
  if (!building) return ShowActions(false, false, false);

  ShowActions(building->CanSell(), building->CanStorage(), building->CanRotate());
  _titleImg->SetActive(true);
}

void BuildPlacePanelLogic::RefreshForGift() {
  const auto gift =
      FindModule<GiftBagModule>(GameModule::GiftBag)->GetGift(GameManager::GetUIDataModule().BuildGiftIndex);
  // Only a map resource is accepted here. For a missing gift or one of another type, an error is
  // logged and the panel closes.
  if (gift && gift->Type() == GiftType::MapRes) return ShowActions(false, false, false);

  Debug::LogError("礼物盒摆放的时候，数据出错了！");
  ClosePanel();
}

void BuildPlacePanelLogic::RefreshForMarket() {
  const UIDataModule& uiData = GameManager::GetUIDataModule();
  const Ref<MarketInfo> offer = uiData.CurDragMarketInfo;
  // Checked at each refresh, since a purchase just made may have been the last one allowed.
  // PlaceFromMarket looks at Visible() afterwards for this reason.
  if (!offer || !offer->CanBuy()) return ClosePanel();

  const Ref<MapBuilding> row = uiData.CurDragBuildData();
  ShowActions(/*sell=*/false, /*store=*/false, row->getCanRotate() == 1);
  _menuGrid->SetHeight(kHighMenu);

  const int stored = GameManager::GetItemCnt(row->getId());
  // The same test decides in PlaceFromMarket whether the player pays, so the two must change
  // together or the bar would promise something else than the tick does.
  if (stored < 1) return ShowPrice(*offer);

  _cntTxt->GetNode().SetActive(true);
  _cntTxt->SetText(Localization::Get(kStoredText, stored));
}

// The lesson's purchases cost nothing, so the bar says so in place of the price.
void BuildPlacePanelLogic::ShowPrice(const MarketInfo& offer) {
  // This test covers the drag step as well as the placing step, so no price shows if the bar is up
  // before the lesson reaches the tick.
  const bool isFree = IsLessonPurchase();
  _buyGrid->SetActive(true);
  _buyTxt->GetNode().SetActive(!isFree);
  _priceIcon->GetNode().SetActive(!isFree);
  _buyTxt->SetText(Localization::Get(kBuyText, ""));
  _priceTxt->SetText(isFree ? Localization::Get(kFreeText) : ToText(offer.Price()));
  GameManager::SetMoneyIcon(offer.MoneyType(), _priceIcon.Get(), /*nativeSize=*/false);

  const auto& padding = _priceGrid->GetPadding();
  // Starts one spacing short, because each visible part below adds its width and a spacing while n
  // parts have only n - 1 gaps. With padding 10 + 10, spacing 5, labels of 40 and 30 and an icon
  // of 20, it goes 15, 60, 95, 120, which is 20 + 90 + 10.
  float width = padding.left + padding.right - _priceGrid->Spacing();
  for (const Handle<Text>& label : {_buyTxt, _priceTxt}) {
    label->GetRectTransform().SetWidth(label->PreferredWidth());
    // Relies on the visibility set above: in the lesson the buy label is hidden and must not take
    // up room.
    if (label->GetNode().IsActiveSelf()) width += label->PreferredWidth() + _priceGrid->Spacing();
  }
  if (!isFree) width += _priceIcon->GetRectTransform().Size().x + _priceGrid->Spacing();
  _priceGrid->GetRectTransform().SetWidth(width);
  Layout::RebuildNow(_priceGrid->GetNode());
}

void BuildPlacePanelLogic::ShowActions(bool sell, bool store, bool rotate) {
  _sellMenu->SetActive(sell);
  _storeMenu->SetActive(store);
  _rotateMenu->SetActive(rotate);
}

void BuildPlacePanelLogic::RefreshBuildState(bool notRefreshNewHand) {
  // Greys the tick on a spot that does not fit. OnOkClick tests the same state itself and answers
  // with a hint or the lesson's move.
  UIEx::SetGray(*_okImg, !MapMoudle::Get().BuildingPlantState());
  if (!notRefreshNewHand) RefreshNewHand();
}

void BuildPlacePanelLogic::RefreshHalfImg() {
  GameManager::SetUISprite(GameManager::GetUIDataModule().HideStatus ? kHalfOnSprite : kHalfOffSprite, _halfImg.Get());
}

void BuildPlacePanelLogic::OnHalfClick() {
  // A reference, so the flip is stored in the UI data module and OnShow finds the choice again the
  // next time.
  bool& isHalf = GameManager::GetUIDataModule().HideStatus;
  isHalf = !isHalf;
  RefreshHalfImg();
  GameWorld::GetIns().SetHalfShow(isHalf);
}

}  // namespace Tessel
