/*
 * Fills the three tips of the poultry yard and its birds and handles their buttons. RefreshUI
 * takes the building from the binder and sets the texts and places that suit it. While birds
 * produce, the detail tip rewrites its countdown on each update, and once none does it makes the
 * yard work out its state again. The gain tip hands a tap to the yard's Gain, and the full tip
 * guides the player to the yard or opens the market.
 */
#include "game/production/animals/PoultryYardTips.h"

#include "engine/ui/Text.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/util/ComUtils.h"
#include "game/hud/UIDataModule.h"
#include "game/hud/getway/GetWayMoudule.h"
#include "game/production/ProductionUtils.h"
#include "game/production/animals/MapItemPoultry.h"
#include "game/production/animals/MapItemPoultryYard.h"
#include "game/staticdata/Localization.h"
#include "game/ui/UICollection.h"
#include "game/ui/UIEx.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/tips/SceneTipsManager.h"

namespace Tessel {
namespace {

const ItemRegistration<PoultryYardDetailPanelLogic> kDetailRegistration(UIItem::PoultryYardDetail);
const ItemRegistration<PoultryYardGainPanelLogic> kGainRegistration(UIItem::PoultryYardGain);
const ItemRegistration<PoultryYardFullPanelLogic> kFullRegistration(UIItem::PoultryYardFull);

constexpr int kSearchingText = 1042;
constexpr int kYardMarketId = 1007010;
constexpr float kIconY = -30;
constexpr float kIconLiftWhenFull = 18;

// Of the bird that is nearest to its next egg; nothing while none produces.
std::optional<int> LeastLeftTime() {
  std::optional<int> least;
  for (const Ref<MapItemFunc>& item : ProductionUtils::CurScene()->FindBuildingByType(MapBuildingType::Birds)) {
    const auto bird = item.As<MapItemAnimal>();
    // The first bird that passes is compared with itself, so no starting value is needed. With 90,
    // 40 and 60 left, least becomes 90, then 40, and stays 40.
    if (bird && bird->canEat()) least = std::min(least.value_or(bird->LeftTime()), bird->LeftTime());
  }
  return least;
}

}  // namespace

void PoultryYardDetailPanelLogic::RefreshUI(ISceneTipBinder& binder) {
  // Assigned before the check, so a failed cast also clears the yard of an earlier binding and
  // OnUpdate has nothing to work on.
  _mpy = As<MapItemPoultryYard>(binder);
  if (!_mpy) return;

  _nameLbl->SetText(_mpy->Name());
  if (_mpy->State() == MapItemState::PoultryYard_Empty) {
    Arrange(std::nullopt, 2.2f, 33);
  } else if (_mpy->State() == MapItemState::PoultryYard_Product) {
    Arrange(-40.0f, 7.5f, 33);
  } else if (_mpy->State() == MapItemState::PoultryYard_SearchFood) {
    Arrange(-65.0f, 14, 44);
    // This text does not change, so it is set once here. In PoultryYard_Product the label is left
    // to OnUpdate, which writes the remaining time.
    _descLbl->SetText(Localization::Get(kSearchingText));
  }
}

void PoultryYardDetailPanelLogic::OnInit() {
  ProductionTipItem::OnInit();
  Bind(_lineTran, "LineImg");
  Bind(_iconImg, "IconImg");
  Bind(_nameLbl, "NameLbl");
  Bind(_descLbl, "DescLbl");
  Bind(_noLbl, "NoLbl");
}

void PoultryYardDetailPanelLogic::OnUpdate() {
  if (!_mpy || _mpy->State() != MapItemState::PoultryYard_Product) return;

  if (const std::optional<int> left = LeastLeftTime()) {
    _descLbl->SetText(ComUtils::StampToStringFormat(*left, /*hideHour=*/true, /*hideZero=*/true));
  } else {
    // The yard still says that its birds produce, but none does. RefreshState derives the state
    // anew, and the detail tip is refreshed after it because its layout depends on that state.
    // Once the state has changed, the check at the top ends the polling.
    _mpy->RefreshState();
    _mpy->RefreshDetailUI();
  }
}

void PoultryYardDetailPanelLogic::Arrange(std::optional<float> iconX, float lineY, float nameY) const {
  UIEx::SetActiveEx(_iconImg, iconX.has_value());
  UIEx::SetActiveEx(_descLbl, iconX.has_value());
  // Shown exactly when the icon and the description are hidden, so the two sets never overlap.
  _noLbl->SetActive(!iconX);
  if (iconX) _iconImg->SetAnchoredPosition({*iconX, kIconY});
  _lineTran->SetAnchoredPosition({0, lineY});
  _nameLbl->GetRectTransform().SetAnchoredPosition({0, nameY});
}

void PoultryYardGainPanelLogic::RefreshUI(ISceneTipBinder& binder) {
  _mpy = As<MapItemPoultryYard>(binder);
  if (!_mpy) return;

  _descLbl->SetActive(_mpy->IsFull());
  // Written in both cases, because a tip used again after the yard was emptied would otherwise
  // keep the raised icon.
  _iconImg->SetAnchoredPosition({0, _mpy->IsFull() ? kIconLiftWhenFull : 0});
}

void PoultryYardGainPanelLogic::OnInit() {
  ProductionTipItem::OnInit();
  Bind(_iconImg, "IconImg");
  Bind(_descLbl, "DescLbl");
  BindButton("BackImg", {this, &PoultryYardGainPanelLogic::OnGetButtonClick});
}

void PoultryYardGainPanelLogic::OnGetButtonClick() const {
  if (_mpy) _mpy->Gain();
}

void PoultryYardFullPanelLogic::RefreshUI(ISceneTipBinder& binder) {
  if (const auto bird = As<MapItemAnimal>(binder)) _nameLbl->SetText(bird->Name());
}

void PoultryYardFullPanelLogic::OnInit() {
  ProductionTipItem::OnInit();
  Bind(_nameLbl, "NameLbl");
  BindButton("QueBtn", &PoultryYardFullPanelLogic::OnQueClick);
}

void PoultryYardFullPanelLogic::OnQueClick() {
  SceneTipsManager::ClearAndRefreshAllTip();

  // The scene may have no yard. The market is then opened instead, with JumpMarketID set
  // beforehand so that it is in place when the panel opens.
  const Ref<MapItemPoultryYard> yard = ProductionUtils::CurScene()->PoultryYard();
  if (!yard) {
    UIData().JumpMarketID = kYardMarketId;
    GameManager::OpenMarketUI();
    return;
  }

  // Set before the Arrow panel opens, so that its target is known by then. FindWays is asked to
  // move the camera and to accept a yard that lies in fog.
  UIData().ArrowBuildingInfo = yard;
  GetWayMoudule::Get().FindWays(WayType::Sprite, 0, yard->UniqueID(), /*findInFog=*/true, /*moveCamera=*/true,
                                WayFindData::kUsualLightTime, /*onlyLight=*/true);
  UICollection::GetIns().OpenUI(UIPanel::Arrow, /*anim=*/false);
}

}  // namespace Tessel
