/*
 * Draws the shop keeper's exchange rows and the tip above him, and carries out an exchange when a
 * row is tapped. The panel passes each row the keeper and an offer through RefreshUI; the row
 * keeps both, so a later tap knows what to trade. A tap marks the offer sold, makes the exchange
 * and broadcasts an event on which the panel refreshes its rows. The tip hands its keeper to the
 * panel through the UI data module's CurClickBuildingInfo.
 */
#include "game/orders/shopman/MapShopManItems.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/core/DataDispatcher.h"
#include "game/framework/core/GameEvents.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/materials/MaterialItemLogic.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/MapItemHelper.h"
#include "game/orders/TradePrompts.h"
#include "game/orders/shopman/MapItemShopMan.h"
#include "game/orders/shopman/MapShopManInfo.h"
#include "game/sdk/analytics/BI.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"

namespace Tessel {
namespace {

const ItemRegistration<MapShopManItemLogic> kOffer(UIItem::ShopManItem);
const ItemRegistration<MapShopManTipItemLogic> kTip(UIItem::ShopManTipItem);

constexpr char kFindLog[] = "点击查找不足兑换物品";
constexpr char kShortCount[] = "<color=#d35e35>{0}</color><color=#7e3b26>/{1}</color>";
constexpr char kEnoughCount[] = "<color=#7e3b26>{0}/{1}</color>";

}  // namespace

// Node names count from 1 while the arrays count from 0, so "AwardNum{0}" gives AwardNum1 for
// index 0 and AwardNum2 for index 1.
void ShopManProducts::Bind(const UIView& view, std::string_view numName, std::string_view iconName) {
  for (int index = 0; index < Count(_nums); ++index) {
    _nums[index] = view.GetUIComponet<Text>(Format(numName, index + 1));
    _icons[index] = view.GetUIComponet<Image>(Format(iconName, index + 1));
  }
}

// A null recipe counts as one without products, so both counts are hidden; the panel relies on
// this when the keeper has no award.
void ShopManProducts::Show(const Ref<RecipePlus>& recipe) const {
  for (int index = 0; index < Count(_nums); ++index) {
    const Ref<SuperItem> product = recipe ? recipe->GetProduct(index) : nullptr;
    UIEx::SetActiveEx(_nums[index], static_cast<bool>(product));
    if (!product) continue;

    _nums[index]->SetText(ToText(product->Cnt()));
    GameManager::SetUISprite(product->Icon(), _icons[index].Get());
  }
}

void MapShopManItemLogic::OnInit() {
  Bind(_specialBg, "SpecialBg");
  Bind(_normalAwardBg2, "NormalAwardBg2");
  Bind(_specialAwardBg2, "SpecialBg/SpecialAwardBg2");
  Bind(_exchangeImg, "ChangeBtn");
  Bind(_btnDesc, "BtnDesc");
  Bind(_btnDescGray, "BtnDescGray");
  _products.Bind(*this, "AwardNum{0}", "AwardIcon{0}");
  BindButton("ChangeBtn", {this, &MapShopManItemLogic::OnClickItem});

  _mitem = GetUIGameObject("MaterialItem")->AddComponent<MaterialItemLogic>();
  _mitem->Init(UIItem::MaterialItem);
}

// A missing or finished offer hides the whole row and leaves the rest of it as it was. The panel's
// CheckComplete later reads that active state to tell whether the list is done.
void MapShopManItemLogic::RefreshUI(const Ref<MapItemShopMan>& shopMan, const Ref<MapShopManInfo>& info,
                                    bool isShowBox) {
  _shopMan = shopMan;
  po = info;
  _specialBg->SetActive(isShowBox);
  const bool isOffered = info && !info->IsOver();
  SetActive(isOffered);
  if (!isOffered) return;

  const Ref<RecipePlus> recipe = info->RecipePlusInfo();
  InitProducts(recipe);
  RefreshMaterial(*recipe);

  const bool canExchange = recipe->OK();
  UIEx::SetGray(*_exchangeImg, !canExchange);
  // A button that can't be paid for is greyed and also stops taking touches.
  _exchangeImg->SetRaycastTarget(canExchange);
  _btnDesc->SetActive(canExchange);
  _btnDescGray->SetActive(!canExchange);
}

// The second product and its backgrounds show only for a recipe that has one.
void MapShopManItemLogic::InitProducts(const Ref<RecipePlus>& recipe) {
  const bool hasSecondProduct = recipe->AllProduct().size() > 1;
  _products.Show(recipe);
  _normalAwardBg2->SetActive(hasSecondProduct);
  _specialAwardBg2->SetActive(hasSecondProduct);
}

// Reads the recipe's first material without a null check, so an offer shown in a row must have
// one.
void MapShopManItemLogic::RefreshMaterial(const RecipePlus& recipe) {
  const Ref<SuperItem> material = recipe.GetMaterial(0);
  _mitem->RefreshUI(material, /*onlyViewLack=*/false, /*forceHideGlass=*/true, /*findItem=*/false, {}, nullptr);
  // With 3 held of 5 needed the text is "3/5" with the 3 in the warning colour; with 5 or more
  // held, both numbers share one colour.
  _mitem->RefreshCountWithColor(
      Format(material->OK() ? kEnoughCount : kShortCount, material->CurCnt(), material->Cnt()));
}

void MapShopManItemLogic::OnClickItem() {
  // The local reference keeps this offer for the whole method, even if a refresh gives the row
  // another one meanwhile.
  const Ref<MapShopManInfo> offer = po;
  GameManager::GetUIDataModule().CurShopManItem = offer;
  if (offer && !offer->IsOver() && offer->RecipePlusInfo()->OK()) {
    // Marked as sold before the exchange runs, so whatever reads the offer during it already finds
    // it over, and a second tap fails the IsOver test.
    offer->SetStatus(ShopManItemStatus::SellOut);
    MapItemHelper::ShopManExchange(_shopMan, offer);
    BI::Instance().TraceEvent(BIEvent::kSingletrade, {{BIKey::kMapId, GameManager::CurSceneID()}});
  }
  // Sent even when nothing was exchanged, so the panel redraws in either case.
  TesselGame::GetDataDispatcher().BroadcastData(GameEvents::EVENT_SHOPMANITEM_SELECTED);
}

void MapShopManItemLogic::OnFindItem() {
  GameManager::GetUIDataModule().CurShopManItem = po;
  if (!po || po->RecipePlusInfo()->OK()) return;
  Debug::Log(kFindLog);
  const bool isFound = TradePrompts::FindSource(po->RecipePlusInfo()->MaterialID());
  Debug::Log(Format("{0}{1}", kFindLog, isFound ? "True" : "False"));
  // Without a source the panel stays open under the prompt; it closes below once there is
  // something to look at on the map.
  if (!isFound) return TradePrompts::ShowNoSource();

  UICollection::GetIns().CloseUI(UIPanel::MapShopMan, /*anim=*/false);
}

void MapShopManItemLogic::AfterRewardAnim() {
  UICollection::GetIns().OpenUI(UIPanel::MapShopMan, /*anim=*/false);
}

void MapShopManTipItemLogic::OnInit() {
  Bind(_backImg, "BackImg");
  BindButton("BackImg", {this, &MapShopManTipItemLogic::OnBtnClick});
}

// A binder of another type leaves _ma null. A tap then opens the panel without a keeper, and its
// OnShow closes it again.
void MapShopManTipItemLogic::RefreshUI(ISceneTipBinder& binder) {
  _ma = dynamic_cast<MapItemShopMan*>(&binder);
}

void MapShopManTipItemLogic::OnBtnClick() {
  // Must be set before OpenUI, because the panel's OnShow takes its keeper from here.
  GameManager::GetUIDataModule().CurClickBuildingInfo = _ma.Get();
  UICollection::GetIns().OpenUI(UIPanel::MapShopMan, /*anim=*/true);
}

}  // namespace Tessel
