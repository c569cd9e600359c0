/*
 * Fills the tips shown over a farm animal and carries out the taps on them. RefreshUI binds a tip
 * to the animal behind the binder, and the click handlers later work on that stored animal,
 * checking it again because it may be missing or have changed state since. Paying happens here,
 * before the animal's own SpeedUp, which charges nothing; gathering is passed on to the animal.
 * Several handlers also ask the tutorial for its current step, to point at a button, waive a price
 * or complete a lesson.
 */
#include "game/production/animals/AnimalTips.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/util/ComUtils.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/inventory/items/SuperItem.h"
#include "game/mapitems/buildings/MapBuildingEx.h"
#include "game/mapitems/livestock/MapItemCattle.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/production/ProductionUtils.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/staticdata/Localization.h"
#include "game/staticdata/rows/MapBuilding.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

const ItemRegistration<AnimalDetailPanelLogic> kDetailRegistration(UIItem::AnimalDetail);
const ItemRegistration<AnimalFindFeederPanelLogic> kFindFeederRegistration(UIItem::AnimalFindFeeder);
const ItemRegistration<AnimalFoodLackItemLogic> kFoodLackRegistration(UIItem::AnimalFoodLackItem);
const ItemRegistration<AnimalProductItemLogic> kProductRegistration(UIItem::AnimalProductItem);

constexpr int kFreeText = 1207;
constexpr int kFreeFontSize = 40;
constexpr int kPriceFontSize = 50;
// Small steps of the animal tutorial.

Ref<SuperItem> FeedOf(const Ref<MapItemAnimal>& animal) {
  // The feed is the first material of the current recipe. Without an animal or a recipe the result
  // is null, which the callers must check.
  return animal && animal->CurRecipe() ? animal->CurRecipe()->GetMaterial(0) : nullptr;
}

}  // namespace

void AnimalDetailPanelLogic::RefreshUI(ISceneTipBinder& binder) {
  _ma = As<MapItemAnimal>(binder);
  if (!_ma) return;

  const bool isTaught = NewHandManager::CheckCurStep(MarketLesson::kSpeedUpAnimal);
  ShowRecipe(*_ma);
  _leftLbl->SetText(Format("{0}/{1}", _ma->Durability(), _ma->MapBuildingData()->getDurability()));
  _diamondSpeedLbl->SetFontSize(isTaught ? kFreeFontSize : kPriceFontSize);
  // Written after ShowRecipe, so that the free label is the last text set on the button. The font
  // size above is set in both cases, because a reused tip may still have the size of the lesson.
  if (isTaught) _diamondSpeedLbl->SetText(Localization::Get(kFreeText));

  GetNode().SetAsLastSibling();
  FitButtons();
  // Fills in the time at once instead of leaving the old text until the next update.
  OnUpdate();
  if (isTaught) ProductionGuide::PointAt(MarketLesson::kSpeedUpAnimal, _diamondSpeedBtn->GetNode());
}

void AnimalDetailPanelLogic::OnInit() {
  SpeedUpTipItem::OnInit();
  Bind(_leftLbl, "LeftLbl");
}

void AnimalDetailPanelLogic::OnUpdate() {
  // At zero the last text stays, so the label does not show a run that is over as 0 or less.
  if (_ma && _ma->LeftTime() > 0) _timeLbl->SetText(ComUtils::SecondsToString(_ma->LeftTime()));
}

void AnimalDetailPanelLogic::OnManureSpeedClick() {
  // The run may have ended while the tip was open; without this check the player would pay for an
  // animal that is not eating.
  if (!_ma || !_ma->canEat()) return;

  const Ref<RecipePlus> recipe = _ma->CurRecipe();
  // UseItem is reached only with a recipe, and its result decides: the speed-up follows a
  // successful payment, and a failed one, like a missing recipe, leads to the hint.
  if (recipe && GameManager::UseItem(recipe->SpeedUpID(), recipe->SpeedUpCnt(), "speedup")) {
    SpeedUp(recipe->SpeedUpID(), recipe->SpeedUpCnt());
  } else {
    ShowLackHint();
  }
}

void AnimalDetailPanelLogic::OnDiamondSpeedClick() {
  if (!_ma || !_ma->canEat()) return;
  // In the tutorial's animal part the speed-up is free: UseItem is skipped and a cost of 0 is
  // reported to the scene.
  if (ProductionGuide::IsAt(ProductionGuide::kAnimal)) {
    SpeedUp(kDiamondId, 0);
    return;
  }

  const int cost = _ma->DiamondSpeedCnt();
  if (GameManager::UseItem(kDiamondId, cost, Format("speedupPro;{0}", _ma->ID()))) SpeedUp(kDiamondId, cost);
}

void AnimalDetailPanelLogic::SpeedUp(int costID, int costCnt) const {
  // The local Ref holds on to the animal, since clearing the tips may rebind or release this one
  // before the animal is used below.
  const Ref<MapItemAnimal> animal = _ma;
  SceneTipsManager::ClearAndRefreshAllTip();
  animal->SpeedUp();
  // The cost is passed along for the scene's report; it has been paid by now and is not taken
  // here.
  ProductionUtils::CurScene()->AnimalSpeedUp(animal, costID, costCnt);
}

void AnimalFindFeederPanelLogic::RefreshUI(ISceneTipBinder& binder) {
  // Without a feed the icon keeps its earlier sprite.
  if (const Ref<SuperItem> feed = FeedOf(As<MapItemAnimal>(binder)))
    GameManager::SetUISprite(feed->Icon(), _iconImg.Get());
  GetNode().SetAsLastSibling();
}

void AnimalFindFeederPanelLogic::OnInit() {
  ProductionTipItem::OnInit();
  Bind(_iconImg, "IconImg");
}

void AnimalFoodLackItemLogic::RefreshUI(ISceneTipBinder& binder) {
  _ma = As<MapItemAnimal>(binder);
  if (const Ref<SuperItem> feed = FeedOf(_ma)) GameManager::SetUISprite(feed->Icon(), _icon.Get());
}

void AnimalFoodLackItemLogic::OnInit() {
  ProductionTipItem::OnInit();
  Bind(_icon, "Icon");
  BindButton("BackImg", {this, &AnimalFoodLackItemLogic::OnBtnClick});
}

void AnimalFoodLackItemLogic::OnBtnClick() const {
  const Ref<SuperItem> feed = FeedOf(_ma);
  if (!feed) return;

  const bool hasFeed = feed->CurCnt() > 0;
  // The meaning of the target follows the way type: with feed in stock it is the ID of the
  // building that belongs to the feeder, otherwise the ID of the feed item itself. The two must
  // change together.
  const int target = hasFeed ? MapBuildingEx::GetBuildingIdByFeeder(feed->ID()) : feed->ID();
  GetWayMoudule::Get().FindWays(hasFeed ? WayType::Building : WayType::Item, GameManager::CurSceneID(), target,
                                /*findInFog=*/true,
                                /*moveCamera=*/true, WayFindData::kUsualLightTime, /*onlyLight=*/false);
}

void AnimalProductItemLogic::RefreshUI(ISceneTipBinder& binder) {
  _mc = As<MapItemCattle>(binder);
  if (!_mc || !_mc->CurRecipe()) return;

  for (int i = 0; i < Count(_icons); ++i) {
    // Shows as many icons as there are products, up to the size of the array: 2 products light the
    // first two of three, and 5 light all three.
    _icons[i]->GetNode().SetActive(i < _mc->ProductCnt());
    GameManager::SetUISprite(_mc->CurRecipe()->ProductIcon(), _icons[i].Get());
  }
  if (NewHandManager::CheckCurStep(MarketLesson::kGather)) {
    ProductionGuide::PointAt(MarketLesson::kGather, _icons.front()->GetNode());
  }
}

void AnimalProductItemLogic::OnInit() {
  ProductionTipItem::OnInit();
  for (int i = 0; i < Count(_icons); ++i) {
    // The nodes are numbered from 1, the array from 0. Every icon gets the same handler, so it
    // makes no difference which one is tapped.
    const std::string name = Format("Icon{0}", i + 1);
    Bind(_icons[i], name);
    BindButton(name, {this, &AnimalProductItemLogic::OnGatherClick});
  }
}

// The more icons show, the nearer to the first the flight starts.
void AnimalProductItemLogic::OnGatherClick() const {
  const int shown = _mc ? std::min(_mc->ProductCnt(), Count(_icons)) : 0;
  // Nothing to do for a tip that is unbound or whose products have all been gathered.
  if (shown < 1) return;

  Ref(_mc)->Gather(_icons[Count(_icons) - shown]->GetNode().Position());
  // A tap on the hen herself gathers too, and does what the lesson asks as well as a tap on the icon.
  const bool isTaught = NewHandManager::CheckCurStep(MarketLesson::kGather);
  // The step is completed only while the guide is playing; at another moment the tap still gathers
  // but leaves the lesson as it is.
  if (isTaught && NewHandManager::CurState() == NewHandState::Playing) NewHandManager::CurGuideComplete(false);
}

}  // namespace Tessel
