/*
 * Looks up the tutorial's buildings and its animal in the current scene, by id or through an
 * option that holds the id. On these lookups rest the checks that let the market lesson pass over
 * a wait whose product is ready, and the move that brings a hidden animal into sight. Nothing is
 * stored here, so each call goes by the scene as it is.
 */
#include "game/missions/tutorial/NewHandTargets.h"

#include "game/framework/gamemanager/GameManager.h"
#include "game/map/model/GridIndex.h"
#include "game/map/model/sprites/MSpriteInfo.h"
#include "game/mapitems/livestock/MapItemCattle.h"
#include "game/missions/tutorial/NewHandInfo.h"
#include "game/missions/tutorial/NewHandManager.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/world/input/MapPicking.h"
#include "game/world/scene/SceneInfo.h"
#include "game/world/scene/SceneModule.h"

namespace Tessel {

SceneInfo& NewHandTargets::Scene() {
  return *GameManager::GetSceneModule().CurSceneInfo();
}

Ref<MapItemBase> NewHandTargets::Building(int buildingId) {
  return Scene().FindItemById(buildingId, MSpriteType::Building);
}

Ref<MapItemBase> NewHandTargets::OptionBuilding(int optionId) {
  return Building(Options::GetIntOption(optionId, 0));
}

Ref<MapItemCattle> NewHandTargets::Animal() {
  return OptionBuilding(OptionId::OP_NEWHAND_ANIMAL_ID).As<MapItemCattle>();
}

int NewHandTargets::SkipNeedlessWait(int step, int smallStep) {
  // However long the player took to tap her, a hen that has laid goes on to the gathering.
  const SmallStep at{step, smallStep};
  if (at != MarketLesson::kTapAnimal && at != MarketLesson::kSpeedUpAnimal) return smallStep;

  // With a product ready, small steps 11 and 12 both become 13. Without the animal the small step
  // stays as it was.
  const Ref<MapItemCattle> animal = Animal();
  return animal && animal->ProductCnt() > 0 ? MarketLesson::kGather.smallStep : smallStep;
}

void NewHandTargets::GoOnToTheProduct(const MapItemCattle& animal) {
  if (!NewHandManager::CheckCurStep(MarketLesson::kSpeedUpAnimal) ||
      NewHandManager::CurState() != NewHandState::Playing)
    return;

  // Compared by UniqueID(), so that the product of another animal does not complete the step.
  const Ref<MapItemCattle> taught = Animal();
  if (taught && taught->UniqueID() == animal.UniqueID() && animal.ProductCnt() > 0)
    NewHandManager::CurGuideComplete(/*forceClose=*/false);
}

void NewHandTargets::BringBackIntoSight(MapItemAnimal& animal) {
  const Ref<MSpriteInfo> sprite = animal.MsInfo();
  if (!MapPicking::IsHiddenByABuilding(sprite)) return;

  const GridIndex wandered{sprite->RowIndex(), sprite->ColIndex()};
  animal.Teleport(animal.OrginalRowIndex(), animal.OrginalColIndex());
  // The first place can be hidden as well, and then the animal returns to the cell it had wandered
  // to.
  if (MapPicking::IsHiddenByABuilding(sprite)) animal.Teleport(wandered.Row, wandered.Col);
}

}  // namespace Tessel
