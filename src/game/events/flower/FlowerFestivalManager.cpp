/*
 * Opens, closes and saves the festival for the rest of the game, and leads from a mission to the
 * place of its task.
 */
#include "game/events/flower/FlowerFestivalManager.h"

#include "game/events/activity/ActivityHelper.h"
#include "game/events/flower/FlowerFestivalItemMissionInfo.h"
#include "game/framework/gamemanager/GameManager.h"
#include "game/hud/UIDataModule.h"
#include "game/missions/MissionActionBase.h"
#include "game/staticdata/OptionId.h"
#include "game/staticdata/Options.h"
#include "game/ui/UICollection.h"

namespace Tessel {

int FlowerFestivalManager::ActivityId() {
  return Options::GetIntOption(OptionId::FLOWER_FESTIVAL_ACTIVITY_ID);
}

void FlowerFestivalManager::Open() {
  if (!FlowerFestivalInfo::IsOpen()) return;

  // The panel draws from these lists without rebuilding them when it is shown, so they must be
  // fresh before it opens.
  UpdateMissionItemList();
  UICollection::GetIns().OpenUI(UIPanel::FlowerFestival, /*anim=*/true);
}

void FlowerFestivalManager::Close() {
  UICollection::GetIns().CloseUI(UIPanel::FlowerFestival, /*anim=*/true);
}

void FlowerFestivalManager::Save() {
  ActivityHelper::SaveActivity(ActivityId(), /*addGiftFlag=*/false);
}

void FlowerFestivalManager::Search(const FlowerFestivalItemMissionInfo& mission, Vec3 worldPos) {
  const Ref<MissionActionBase> action = mission.MissonAction();
  // A mission without a task has nothing to point to, and the panel stays open.
  if (!action) return;

  Close();
  GameManager::GetUIDataModule().MaterialTipPos = worldPos;
  action->Hint(worldPos, /*tipsShow=*/true);
}

}  // namespace Tessel
