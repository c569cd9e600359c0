/*
 * Runs the resource shop's window: it picks the offers of the type that was requested through
 * UIDataModule, lays them out in pages and turns those pages by drag or arrow. The page count is
 * set in refreshItem and the current page in OnDragEnd, and the arrows follow from both. The
 * background is dimmed either by the panel itself or by a state of the HUD, and the choice made on
 * showing decides what has to be undone on hiding.
 */
#include "game/orders/resourceshop/ResShopPanelLogic.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/sound/SoundInfo.h"
#include "game/hud/UIDataModule.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/orders/resourceshop/ResourceShopEx.h"
#include "game/shop/discountpro/DiscountProManager.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/rows/ResourceShop.h"
#include "game/ui/UICollection.h"
#include "game/ui/popups/PopTaskManager.h"
#include "game/ui/widgets/ScrollPage.h"

namespace Tessel {
namespace {

const PanelRegistration<ResShopPanelLogic> kRegistration(UIPanel::ResourceShop);

// By type, from 1.
constexpr std::array kTitleTexts = {1030, 1025, 1052};
constexpr int kOffersPerPage = 3;
constexpr float kOfferWidth = 376;
// The three that are always open, and this one.
constexpr int kPanelsWhenAlone = 4;

// The exchange clears the request as it reads it, so one request starts the guide once, however
// often the shop is opened afterwards.
void ShowNewHand() {
  if (!std::exchange(GameManager::GetUIDataModule().HasPhyGuide, false)) return;
  PopTaskManager::NewTask(PopTaskType::TaskNewHand,
                          {.pint1 = Reminder::kStrength.step, .pint2 = Reminder::kStrength.smallStep, .obj1 = true});
}

}  // namespace

void ResShopPanelLogic::OnInit() {
  Bind(_offset, "Offset");
  Bind(_bg, "BackImg");
  Bind(_titleTxt, "TitleTxt");
  Bind(_scrollRect, "ItemListBg/ResList");
  Bind(_leftArrows, "Left");
  Bind(_rightArrows, "Right");
  _shopItems.Init(UIItem::ResShopItem, GetUIGameObject("ResGrid"));
  _scrollpage = _scrollRect->GetNode().AddComponent<ScrollPage>();
  _scrollpage->EndDragHandler = {this, &ResShopPanelLogic::OnDragEnd};

  BindButton("Left", {this, &ResShopPanelLogic::OnLeftClick});
  BindButton("Right", {this, &ResShopPanelLogic::OnRightClick});
  BindCloseButton("BackImg");
  BindCloseButton("CloseBtn");
}

void ResShopPanelLogic::OnShow() {
  const uint8_t type = GameManager::GetUIDataModule().CurResourceShopType;
  // Type 1 takes the title at index 0, which is 1030. For a type without a title the text stays as
  // it was.
  if (IsIndexOf(kTitleTexts, type - 1)) _titleTxt->SetText(Localization::Get(kTitleTexts[type - 1]));

  // Must run before OnDragEnd, which compares the page with the pageMax computed here to set the
  // arrows.
  refreshItem(type);
  OnDragEnd(0);
  GameManager::PlaySoundByEnum(SoundID::Open_panel);
  BlurBgShowHandler();
  ShowNewHand();
}

void ResShopPanelLogic::OnHide() {
  if (NewHandManager::CurStep() == NewHandID::PHY_ASS) NewHandManager::CloseNewHand();
  // An inactive background means that BlurBgShowHandler had the HUD do the dimming, so that state
  // is taken back here. Without this the HUD would keep it after the shop has gone.
  if (!_bg->IsActiveSelf()) GameManager::GetUIDataModule().RemoveMainUIState(UIPanel::ResourceShop);

  DiscountProManager::Instance().StartCheckPoint(DiscountProCheckType::CloseResShop, 1);
  DiscountProManager::Instance().StartTriggerPoint(DiscountProTriggerType::CloseResShop);
}

void ResShopPanelLogic::refreshItem(uint8_t type) {
  const std::vector<Ref<ResourceShop>> offers = ResourceShopEx::GetResListByType(type);
  // Rounds up to whole pages: 7 offers give (7 + 2) / 3 = 3 pages and thus 9 cells, the last two
  // of which receive an empty row. No offers give 0 pages and no cells.
  pageMax = (Count(offers) + kOffersPerPage - 1) / kOffersPerPage;
  const int cells = pageMax * kOffersPerPage;
  _shopItems.Show(cells, [&](ResShopItemLogic& item, int index) { item.RefreshUI(ElementOr(offers, index)); });
  Layout::RebuildNow(_shopItems.Parent());

  const bool hasPages = pageMax > 1;
  // A single page has nowhere to scroll, so both the scrolling and the paging are switched off.
  _scrollRect->SetEnabled(hasPages);
  _scrollpage->SetEnabled(hasPages);
  if (hasPages) {
    const Handle<HorizontalLayoutGroup> row = _shopItems.Parent().GetComponent<HorizontalLayoutGroup>();
    _scrollpage->InitByLayoutGroup(*_scrollRect, cells, *row, kOfferWidth, kOffersPerPage, 0, /*isShowAnim=*/false);
  }
  // The test is on HasInit and not on hasPages: a pager set up for an earlier type must go back to
  // the first page even if the present type has just one.
  if (_scrollpage->HasInit()) _scrollpage->ChangePage(0, /*isShowAnim=*/false);
}

// Besides ending a drag, this is how OnShow and TurnPage set the current page. With pageMax at 0
// or 1, page 0 hides both arrows.
void ResShopPanelLogic::OnDragEnd(int page) {
  pageIndex = page;
  _leftArrows->SetActive(page > 0);
  _rightArrows->SetActive(page < pageMax - 1);
}

void ResShopPanelLogic::OnLeftClick() {
  TurnPage(-1);
}

void ResShopPanelLogic::OnRightClick() {
  TurnPage(1);
}

void ResShopPanelLogic::TurnPage(int step) {
  const int page = pageIndex + step;
  if (page < 0 || page >= pageMax) return;

  // The index moves before the animation starts, so a quick second tap counts on from the new
  // page.
  OnDragEnd(page);
  _scrollpage->ChangePage(page, /*isShowAnim=*/true);
}

// Over the map the HUD dims the world, so that its counters stay bright. Over another panel the shop does it itself.
void ResShopPanelLogic::BlurBgShowHandler() {
  // With 4 panels open the shop counts as alone over the map; a fifth means that another one lies
  // beneath it. The background's active flag also keeps this result for OnHide.
  const bool isOverPanel = UIManager().GetOpenCount() > kPanelsWhenAlone;
  _bg->SetActive(isOverPanel);
  if (isOverPanel) return;

  GameManager::GetUIDataModule().AddMainUIState(MainUIState::HideFunAndAddBtnAndBlur, UIPanel::ResourceShop,
                                                /*showAnim=*/true, /*clickCloseUI=*/true);
}

}  // namespace Tessel
