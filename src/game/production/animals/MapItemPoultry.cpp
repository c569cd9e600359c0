/*
 * Runs a bird's cycle: it produces, lays the product into the scene's poultry yard, then looks for
 * food again or dies once its durability is spent. If the yard has no room, the bird stays in
 * Animal_WaitGather and tries to lay again each frame. TryProduct drives the same cycle from
 * stored stamps, for time that has already passed.
 */
#include "game/production/animals/MapItemPoultry.h"

#include "game/mapitems/events/ProductionEvents.h"
#include "game/production/ProductionUtils.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/world/scene/SceneInfo.h"

namespace Tessel {

void MapItemPoultry::TryProduct(int64_t serverTime) {
  if (!CheckCanProduct(serverTime)) return;

  // Read before OnEndRecipe, because the next run counts from the end of this one, not from
  // serverTime. From a stamp of 1000 with a TotalTime of 300, repeated calls at serverTime 1700
  // set 1300, 1600 and 1900, and the next call returns at once.
  const int64_t laidAt = NextStamp();
  SetCurRecipe(_animalData->CurRecipeID());
  OnEndRecipe();
  // A bird that could not lay, or found no feed, stops here without a new stamp.
  if (State() != MapItemState::Animal_SearchFood || !ConsumeFeeder()) return;

  StartProduct();
  _animalData->SetNextStamp(laidAt + _curRecipePlus->TotalTime());
  RefreshTask();
}

void MapItemPoultry::AfterImportData() {
  MapItemAnimal::AfterImportData();
  if (State() == MapItemState::Animal_Product) RefreshTask();
  if (State() == MapItemState::Animal_SearchFood) FindFeeder();
}

void MapItemPoultry::onFrameUpdate(int64_t currentTime, int delta) {
  MapItemAnimal::onFrameUpdate(currentTime, delta);
  if (State() == MapItemState::Animal_WaitGather) WaitGather();
}

bool MapItemPoultry::SetState(MapItemState state) {
  if (!MapItemAnimal::SetState(state)) return false;

  RefreshFullUI();
  if (_sceneInfo) _sceneInfo->RefreshPoultryYard();
  return true;
}

bool MapItemPoultry::CheckTipShow(SceneTipType tipType) {
  if (tipType != SceneTipType::PourtyYardFull) return MapItemAnimal::CheckTipShow(tipType);
  return State() == MapItemState::Animal_WaitGather && ProductionUtils::IsClicked(*this);
}

void MapItemPoultry::WaitGather() {
  if (!Lay()) {
    MapItemAnimal::WaitGather();
  } else if (Durability() > 0) {
    FindFeeder();
    _sceneInfo->AnimalStateChange(this);
  } else {
    OnDeath();
  }
}

Ref<IMapItemEvent> MapItemPoultry::_initEvent() {
  return MakeRef<MapItemEventPoultry>(*this);
}

bool MapItemPoultry::Lay() {
  // The yard takes the product before SubProduct removes it from the bird, so a refusal loses
  // nothing.
  if (!_curRecipePlus || !_sceneInfo->AddProductToPoultryYard(_curRecipePlus->GetProduct(0))) return false;

  SubProduct(1);
  _sceneInfo->SetNeedSavePoultryYard();
  return true;
}

}  // namespace Tessel
