/*
 * Slides up a grid of feeders and turns a finished drag into placing a building on the map.
 * Showing the panel merely sets a refresh flag; the next frame update, or the tutorial if it asks
 * sooner, fills the grid from AnimalHomeModule. The end of a drag arrives as an event, upon which
 * the placing panel opens, the edit starts and this panel closes.
 */
#include "game/production/animalhome/AnimalHomePanelLogic.h"

#include "engine/tween/Tweens.h"
#include "game/framework/core/TesselGame.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/missions/tutorial/SmallSteps.h"
#include "game/orders/market/MarketInfo.h"
#include "game/production/ProductionUtils.h"
#include "game/production/animalhome/AnimalHomeItemLogic.h"
#include "game/production/animalhome/AnimalHomeModule.h"
#include "game/ui/UICollection.h"
#include "game/world/GameWorld.h"

namespace Tessel {
namespace {

const PanelRegistration<AnimalHomePanelLogic> kRegistration(UIPanel::AnimalHome);

constexpr float kHiddenY = -290;
constexpr float kShownY = 130;
constexpr float kRiseSeconds = 0.5f;

void ClearMarketAnims() {
  UIData().IsMarketInAnim = false;
  UIData().IsMarketOutAnim = false;
}

}  // namespace

void AnimalHomePanelLogic::OnInit() {
  Bind(_itemGrid, "ItemRect/ItemGrid");
  BindButton("BackBtn", {this, &AnimalHomePanelLogic::OnCloseClick});

  const auto pointAtFirstHome = [this] {
    // The tutorial may ask before a frame update has filled the grid, so a pending refresh is done
    // first; with no feeder listed, no position is registered.
    if (_needRefresh) RefreshByTag();
    if (const Handle<AnimalHomeItemLogic> first = ElementOr(_animalHomeItemLogicList, 0)) {
      ProductionGuide::RegisterPos(MarketLesson::kDragFeeder, first->DragPos());
    }
  };
  NewHandManager::RegisterOnShowFunc(MarketLesson::kDragFeeder, {this, pointAtFirstHome});
}

void AnimalHomePanelLogic::OnShow() {
  ClearMarketAnims();
  _needRefresh = true;
  // A tween still running from an earlier showing would fight the new one over the grid's
  // position.
  Tweens::Kill(*_itemGrid);
  _itemGrid->SetLocalPosition({0, kHiddenY, 0});
  Tweens::LocalMoveY(*_itemGrid, kShownY, kRiseSeconds).SetEase(Ease::InOutBack);

  RefreshWhileShown({GameEvents::EVENT_ANIMAL_HOME_DRAG_END}, {this, &AnimalHomePanelLogic::AnimalHomeDragEnd});
  GameManager::PlaySoundByEnum(SoundID::Open_panel);
  UIData().AddMainUIState(MainUIState::HideFun, UIId(), true, false);
  _hasMainUIState = true;
  if (NewHandManager::CheckCurStep(MarketLesson::kDragFeeder)) NewHandManager::TargetUIReadyNotify();
}

void AnimalHomePanelLogic::OnHide() {
  ClearMarketAnims();
  // Clearing the flag pairs each removal with one AddMainUIState, so a second hide removes
  // nothing.
  if (std::exchange(_hasMainUIState, false)) UIData().RemoveMainUIState(UIId());
}

void AnimalHomePanelLogic::OnFrameUpdate(int64_t /*time*/, int /*delta*/) {
  if (_needRefresh) RefreshByTag();
}

void AnimalHomePanelLogic::RefreshByTag() {
  _needRefresh = false;
  // Items are reused: when a list of 3 is followed by a list of 1, item 0 is shown again and items
  // 1 and 2 stay hidden.
  for (const Handle<AnimalHomeItemLogic>& item : _animalHomeItemLogicList) item->SetActive(false);

  const auto entries = FindModule<AnimalHomeModule>(GameModule::AnimalHome)->GetAnimalHomeFeedListByTag();
  for (int i = 0; i < Count(entries); ++i) {
    if (i == Count(_animalHomeItemLogicList)) {
      _animalHomeItemLogicList.push_back(UIManager().GetItem<AnimalHomeItemLogic>(UIItem::AnimalHomeItem, _itemGrid));
    }
    _animalHomeItemLogicList[i]->SetActive(true);
    _animalHomeItemLogicList[i]->RefreshUI(entries[i]);
  }
}

void AnimalHomePanelLogic::AnimalHomeDragEnd() {
  UIManager().OpenUI(UIPanel::BuildPlace, /*anim=*/false);
  // CurDragMarketInfo must be set before the event is sent, as its building is the one to be
  // placed.
  GameWorld::GetIns().EditObjectsNew(MSpriteType::Building, UIData().CurDragMarketInfo->BuildingID(), 0, 0);
  CloseSelf(/*anim=*/false);
}

void AnimalHomePanelLogic::OnCloseClick() {
  // The button does nothing during the tutorial's animal part.
  if (!ProductionGuide::IsAt(ProductionGuide::kAnimal)) CloseSelf(/*anim=*/false);
}

}  // namespace Tessel
