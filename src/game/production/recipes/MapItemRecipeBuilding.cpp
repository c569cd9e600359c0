/*
 * Runs a recipe stage by stage against server time. StartRecipe writes the stage's end into the
 * building's data and arms a timer for it, which calls EndRecipe. OnInitData has to come before
 * the rest, as it fetches the recipe data that the other methods read and write; AfterImportData
 * then finds the recipe again from the stored id.
 */
#include "game/production/recipes/MapItemRecipeBuilding.h"

#include <cmath>

#include "game/framework/gamemanager/GameManager.h"
#include "game/framework/log/Debug.h"
#include "game/mapitems/MapTask.h"
#include "game/mapitems/data/MapItemDataRecipe.h"
#include "game/production/recipes/RecipeEx.h"
#include "game/production/recipes/RecipePlus.h"
#include "game/sdk/analytics/BIEvent.h"
#include "game/sdk/analytics/BIKey.h"

namespace Tessel {

void MapItemRecipeBuilding::StartRecipe(int recipeID) {
  if (!RecipeEx::GetRecipeByID(recipeID)) {
    Debug::LogError(Format("Building {0} cannot start the unknown recipe {1}", ID(), recipeID));
    return;
  }

  SetCurRecipe(recipeID);
  // Needs the recipe set just above. The division is in whole seconds, so 100 seconds in 3 stages
  // make 33 each; an override of TimeStages must not return 0.
  _recipeData->SetNextStamp(GameManager::ServerTime() + _curRecipePlus->TotalTime() / TimeStages());
  // Reads the stamp back from the data, so it must follow the line that writes it.
  RefreshTask();
  OnStartRecipe();
  if (ProduceBeginLog()) traceLog(BIEvent::kProducebegin, BIKey::kRecipeId, recipeID, {}, 0);
}

void MapItemRecipeBuilding::SetCurRecipe(int recipeID) {
  _recipeData->SetCurRecipe(recipeID);
  // An unknown id leaves this null, which DiamondSpeedCnt allows for.
  _curRecipePlus = RecipeEx::GetRecipeByID(recipeID);
}

int64_t MapItemRecipeBuilding::NextStamp() const {
  return _recipeData->NextStamp();
}

void MapItemRecipeBuilding::RefreshTask() {
  RunAt(NextStamp(), {this, &MapItemRecipeBuilding::EndRecipe});
}

int MapItemRecipeBuilding::ViewRecipeCnt() const {
  return RecipeEx::GetViewRecipeCntByFuncItemID(ID());
}

Ref<RecipePlus> MapItemRecipeBuilding::GetRecipeByIndex(int index) const {
  return RecipeEx::GetRecipeByFuncItemIDAndIndex(ID(), index);
}

int MapItemRecipeBuilding::DiamondSpeedCnt() const {
  // Keeps a zero or negative time, as an overdue stage has, out of the power below.
  if (!_curRecipePlus || LeftTime() < 1) return 1;

  // 3600 seconds left with A = 0.5 and B = 10 cost 60 / 10 = 6 diamonds; small results are raised
  // to 1.
  const float weight = std::pow(static_cast<float>(LeftTime()), _curRecipePlus->DiamondSpeedFactorA());
  return std::max(RoundToInt(weight / _curRecipePlus->DiamondSpeedFactorB()), 1);
}

int MapItemRecipeBuilding::LeftTime() const {
  return static_cast<int>(NextStamp() - GameManager::ServerTime());
}

void MapItemRecipeBuilding::AfterImportData() {
  MapItemBuilding::AfterImportData();
  _curRecipePlus = RecipeEx::GetRecipeByID(_recipeData->CurRecipeID());
}

void MapItemRecipeBuilding::OnInitData() {
  MapItemBuilding::OnInitData();
  _recipeData = _data.As<MapItemDataRecipe>();
}

void MapItemRecipeBuilding::StopTask() {
  if (_mapTask) _mapTask->Dispose();
}

void MapItemRecipeBuilding::TraceCollect(const RecipePlus& recipe) const {
  traceLog(BIEvent::kProductcollect, BIKey::kPurchaseType, static_cast<int>(BuildingType()), BIKey::kFinishTs,
           recipe.TotalTime());
}

void MapItemRecipeBuilding::TraceSpeedUp() {
  traceLog(BIEvent::kProductspeedup, BIKey::kMapId, GameManager::CurSceneID(), {}, 0);
}

}  // namespace Tessel
